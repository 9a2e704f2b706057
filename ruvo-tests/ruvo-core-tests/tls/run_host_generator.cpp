// Runs the Linux host's certificate generator from a Windows program under wine, and waits for it.
// Wine starts a host executable detached, with no process handle to wait on, so the host wrapper
// writes its exit status to a file when it ends; this program waits for that file and ends with
// that status.
//
//   run-host-generator <host wrapper> <status file>
//
// The status file is a plain name in the working directory, which both sides share. Exit status
// 125: the wrapper could not be started; 124: it wrote no status within the time allowed.
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr DWORD poll_interval_ms = 50;
constexpr DWORD time_allowed_ms = 120000;

bool read_status(const wchar_t* file, int& status) {
    FILE* in = _wfopen(file, L"r");
    if (!in) return false;
    const bool read = std::fscanf(in, "%d", &status) == 1;
    std::fclose(in);
    return read;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::wcerr << L"usage: run-host-generator <host wrapper> <status file>" << std::endl;
        return 2;
    }
    const wchar_t* wrapper = argv[1];
    const wchar_t* status_file = argv[2];
    DeleteFileW(status_file);

    std::wstring command_line = L"\"" + std::wstring(wrapper) + L"\" \"" + status_file + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(wrapper, &command_line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::wcerr << L"run-host-generator: cannot start " << wrapper << L" (error " << GetLastError() << L")"
                   << std::endl;
        return 125;
    }
    if (process.hProcess) CloseHandle(process.hProcess);
    if (process.hThread) CloseHandle(process.hThread);

    // The wrapper renames a complete status file into place, so a file that is there is whole.
    for (DWORD waited = 0; waited < time_allowed_ms; waited += poll_interval_ms) {
        int status = 0;
        if (read_status(status_file, status)) {
            DeleteFileW(status_file);
            return status;
        }
        Sleep(poll_interval_ms);
    }
    std::wcerr << L"run-host-generator: " << wrapper << L" wrote no status" << std::endl;
    return 124;
}
