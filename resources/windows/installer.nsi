# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: citandro.exe for the current user, no administrator rights,
# a Start-menu entry, an entry in the installed-apps list, and an uninstaller that takes
# all of it away again. Both run silently with /S. Built by the Windows build
# (cmake/windows-installer.cmake), which passes:
#   PROGRAM  the built citandro.exe       ICON     resources/icons/citandro.ico
#   VERSION  1.1.0.28 (the version record) RELEASE  1.1.28 (as About shows it)
#   LICENSE  the GPL text                  OUTFILE  the installer to write
Unicode true
Target amd64-unicode   # the program is 64-bit; a 64-bit installer sees the same registry
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Citandro"
!define PUBLISHER "The Citandro developers"

Name "Citandro"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Citandro"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

# The installer's own version record.
VIProductVersion ${VERSION}
VIFileVersion ${VERSION}
VIAddVersionKey /LANG=0 "ProductName" "Citandro"
VIAddVersionKey /LANG=0 "ProductVersion" "${RELEASE}"
VIAddVersionKey /LANG=0 "FileVersion" "${RELEASE}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de Citandro"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 ${PUBLISHER}, GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\citandro.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

Section
  SetOutPath "$INSTDIR"
  File "/oname=citandro.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Citandro.lnk" "$INSTDIR\citandro.exe" "" "$INSTDIR\citandro.exe" 0

  WriteRegStr HKCU "${KEY}" "DisplayName" "Citandro"
  WriteRegStr HKCU "${KEY}" "DisplayVersion" "${RELEASE}"
  WriteRegStr HKCU "${KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\citandro.exe,0"
  WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Citandro.lnk"
  Delete "$INSTDIR\citandro.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  # The folder of per-user programs, if this installer was the one that made it.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${KEY}"
  IfSilent 0 +2
  Call un.RemoveOwnCopy
SectionEnd

# The uninstaller runs from a copy of itself in the temporary folder, so that it can
# delete the original; the copy cannot delete itself while it runs. A hidden command
# line removes it and its folder a moment after it ends (ping is the wait cmd has), and
# tries once more a little later. Never when the uninstaller was started in place
# (_?=), where its folder is the installation's.
!define REMOVE_COPY 'del /f /q "$EXEPATH" 2>nul & rmdir "$EXEDIR" 2>nul'
Function un.RemoveOwnCopy
  StrCmp "$EXEDIR" "$INSTDIR" done
  SetOutPath "$TEMP" # its working folder, which must not be the one it removes
  ExecShell "open" "$SYSDIR\cmd.exe" '/d /q /c ping -n 3 127.0.0.1 >nul & ${REMOVE_COPY} & if exist "$EXEDIR" ( ping -n 6 127.0.0.1 >nul & ${REMOVE_COPY} )' SW_HIDE
  done:
FunctionEnd

Function un.onGUIEnd
  Call un.RemoveOwnCopy
FunctionEnd
