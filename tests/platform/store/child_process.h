// A forked child process for tests of several stations: it runs a function that does store work
// only, can signal the parent and wait for it, and ends with _exit so no test state is torn down.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

class ChildProcess {
 public:
  // The body gets this object to call ready() and waitForParent(); its result is the exit code.
  explicit ChildProcess(const std::function<int(ChildProcess&)>& body) {
    if (pipe(toParent_) != 0 || pipe(toChild_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      ::close(toParent_[0]);
      ::close(toChild_[1]);
      const int code = body(*this);
      _exit(code);
    }
    ::close(toParent_[1]);
    ::close(toChild_[0]);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !joined_) {
      kill(pid_, SIGKILL);
      join();
    }
  }

  // In the child: tells the parent a step is done / waits until the parent says go on.
  void ready() {
    char c = 1;
    (void)!write(toParent_[1], &c, 1);
  }
  void waitForParent() {
    char c;
    (void)!read(toChild_[0], &c, 1);
  }

  // In the parent.
  bool waitUntilReady() {
    char c;
    return read(toParent_[0], &c, 1) == 1;
  }
  void goOn() {
    char c = 1;
    (void)!write(toChild_[1], &c, 1);
  }
  void killNow() { kill(pid_, SIGKILL); }
  // The child's exit code, or -1 when it did not exit normally.
  int join() {
    int status = 0;
    waitpid(pid_, &status, 0);
    joined_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toParent_[2] = {-1, -1};
  int toChild_[2] = {-1, -1};
  bool joined_ = false;
};
