// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends on SIGTERM (and on SIGINT from a terminal) after the limit alarm has
// sounded: the sound library's start leaves the signals to the program.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/AlarmSound.h"

namespace qv::ui {
namespace {

TEST(AlarmSignals, AProcessThatSoundedTheAlarmEndsOnTermAndInt) {
    for (int signal : {SIGTERM, SIGINT}) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::alarm(20); // a child that would hang ends by SIGALRM instead
            AlarmSound sound;
            if (!sound.Play("alarm.wav")) ::_exit(3);
            ::raise(signal);
            ::_exit(0); // the signal was caught and ignored
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
    }
}

} // namespace
} // namespace qv::ui
