#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the page's folder on localhost as a static web host that serves precompressed
# files does (nginx's brotli_static and gzip_static, for one): a request for citandro.wasm
# from a browser that accepts brotli gets citandro.wasm.br, with "Content-Encoding: br"
# and the plain file's type; one that accepts only gzip gets citandro.wasm.gz; any other
# gets the plain file. With --log, each answer is written there as a line
# "PATH STATUS ENCODING BYTES" (the body's bytes as sent), so that a test can add up what
# a visit downloaded. For the tests and the benchmark: scripts/web.sh --serve runs it too.
#   serve.py --directory FOLDER --port PORT [--log FILE]
import argparse
import email.utils
import functools
import http.server
import io
import os

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Handler(http.server.SimpleHTTPRequestHandler):
    log_file = None

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, body = "identity", None
        if os.path.isfile(path):
            for name, suffix in ENCODINGS:
                if name in accepted and os.path.isfile(path + suffix):
                    encoding, body = name, self.send_encoded(path, name, suffix)
                    break
        if body is None:
            body = super().send_head()
        if self.log_file:
            sent = 0
            if isinstance(body, io.BytesIO):
                sent = body.getbuffer().nbytes
            elif body is not None:
                sent = os.fstat(body.fileno()).st_size
            print(self.path, self.status, encoding, sent, file=self.log_file, flush=True)
        return body

    def send_encoded(self, path, encoding, suffix):
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= modified:
                    self.send_response(304)
                    self.end_headers()
                    return io.BytesIO()
            except (TypeError, ValueError):
                pass
        f = open(path + suffix, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return f

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def send_error(self, code, message=None, explain=None):
        self.status = code
        super().send_error(code, message, explain)

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--directory", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--log")
    arguments = parser.parse_args()
    if arguments.log:
        Handler.log_file = open(arguments.log, "a", encoding="utf-8")
    handler = functools.partial(Handler, directory=arguments.directory)
    with http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
