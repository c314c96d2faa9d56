; zel-setup-x64.exe: installs the notebook for the current user (under
; %LOCALAPPDATA%\Programs, no administrator needed) or, run elevated, for all
; users (under Program Files). The user's files live in %APPDATA%\zel, which
; neither setup nor the uninstaller touches.
; makensis -INPUTCHARSET UTF8 -DVERSION=0.1 -DICON=zel.ico -DOUTFILE=<setup.exe>
;          -DFILES=<folder of the file lists windows.sh makes from the zip's> setup.nsi
; Switches besides NSIS' own /S and /D=: /CURRENTUSER or /ALLUSERS (the kind of
; install), /JWC (.jwc files too), /DESKTOP (a desktop shortcut).

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "ゼルコラ"
!define EXE "zel.exe"
!define UNINSTALLER "uninstall-zel.exe" ; AppFolder::UninstallerName
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zel"
!define PROGID "zel.datafile"
!define RUNNING_MARK "zel-notebook-running" ; RunningMark::Name
!define PUBLISHER "zel developers"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

Var AllUsers
Var DataFolder

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(DesktopShortcut)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(DataStays)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is for every system language that is not the second.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LangString ProgramSection ${LANG_ENGLISH} "The notebook"
LangString ProgramSection ${LANG_JAPANESE} "記録帳"
LangString JwcSection ${LANG_ENGLISH} "Open .jwc files with it too"
LangString JwcSection ${LANG_JAPANESE} ".jwc ファイルもこれで開く"
LangString DesktopShortcut ${LANG_ENGLISH} "Put a shortcut on the desktop"
LangString DesktopShortcut ${LANG_JAPANESE} "デスクトップにショートカットを置く"
LangString FileTypeName ${LANG_ENGLISH} "Field-service data file"
LangString FileTypeName ${LANG_JAPANESE} "奉仕の記録 データ ファイル"
LangString CloseNotebook ${LANG_ENGLISH} "The notebook is running. Close it, then choose Retry."
LangString CloseNotebook ${LANG_JAPANESE} "記録帳が起動しています。記録帳を終了してから「再試行」を押してください。"
LangString NeedsAdmin ${LANG_ENGLISH} "Installing for all users needs administrator rights."
LangString NeedsAdmin ${LANG_JAPANESE} "すべてのユーザーへのインストールには管理者の権限が必要です。"
LangString DataStays ${LANG_ENGLISH} "Your settings and data files stay in $DataFolder; the uninstaller does not touch them."
LangString DataStays ${LANG_JAPANESE} "設定とデータ ファイルは $DataFolder に残ります。アンインストールでは削除しません。"

; Both: Program Files wants administrator rights, the per-user folder never.
!macro UseInstallKind
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; A running zel.exe cannot be replaced or removed: ask, and stop when it stays.
!macro CloseRunningNotebook un
Function ${un}CloseRunningNotebook
  retry:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseNotebook)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd
!macroend
!insertmacro CloseRunningNotebook ""
!insertmacro CloseRunningNotebook "un."

; The folder where the notebook keeps the user's files: Qt's AppDataLocation.
!macro FindDataFolder
  SetShellVarContext current
  StrCpy $DataFolder "$APPDATA\zel"
!macroend

Section "!$(ProgramSection)" SecProgram
  SectionIn RO
  ; The notebook may have been started while the pages were shown.
  Call CloseRunningNotebook
  !include "${FILES}/install-files.nsh"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  ; .zel opens with the notebook; the path is one quoted argument, whatever it holds.
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(FileTypeName)"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegStr SHCTX "Software\Classes\.zel" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.zel\OpenWithProgids" "${PROGID}" ""

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (奉仕の記録帳)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"

  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $R2
  ${IfNot} ${Errors}
    Call CreateDesktopShortcut
  ${EndIf}
SectionEnd

; Off unless asked: .jwc files may belong to another program.
Section /o "$(JwcSection)" SecJwc
  WriteRegStr SHCTX "Software\Classes\.jwc" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.jwc\OpenWithProgids" "${PROGID}" ""
SectionEnd

Section "-Tell the shell"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED
SectionEnd

Function .onInit
  SetRegView 64
  ${GetParameters} $R0
  UserInfo::GetAccountType
  Pop $R1
  StrCpy $AllUsers 0
  ${If} $R1 == "Admin"
    StrCpy $AllUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $R2
  ${IfNot} ${Errors}
    StrCpy $AllUsers 0
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R2
  ${IfNot} ${Errors}
    ${If} $R1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/JWC" $R2
  ${IfNot} ${Errors}
    SectionSetFlags ${SecJwc} ${SF_SELECTED}
  ${EndIf}
  !insertmacro FindDataFolder
  !insertmacro UseInstallKind
  ; /D= wins; then the folder of an earlier install, which an upgrade keeps.
  ${If} $INSTDIR == ""
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $INSTDIR == ""
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\zel"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\zel"
    ${EndIf}
  ${EndIf}
  Call CloseRunningNotebook
FunctionEnd

Function CreateDesktopShortcut
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0
FunctionEnd

; An extension goes back to no program only where it still names this one.
!macro ForgetExtension extension
  ReadRegStr $0 SHCTX "Software\Classes\${extension}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\${extension}" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\${extension}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}"
!macroend

Function un.onInit
  SetRegView 64
  !insertmacro FindDataFolder
  ; All users when the machine's uninstall entry names this folder.
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
  ${EndIf}
  !insertmacro UseInstallKind
  Call un.CloseRunningNotebook
FunctionEnd

Section "Uninstall"
  Call un.CloseRunningNotebook
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  !insertmacro ForgetExtension ".zel"
  !insertmacro ForgetExtension ".jwc"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DetailPrint "$(DataStays)"
SectionEnd
