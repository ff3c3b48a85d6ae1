// A test case that runs in a child process of its test program, on a sound
// server of the child's own (sound_server.h), so that the server can be
// stopped or killed without touching the one the other tests share:
//
//   void aCase() {
//     if (!test::OnOwnSoundServer()) return test::RunCaseOnOwnSoundServer("aCase");
//     QVERIFY(test::OwnSoundServer().Start());
//     ...
//   }
//
// and in main(), before the application object: test::UseOwnSoundServer().
// The child runs that one case (with initTestCase and cleanupTestCase); its
// output is shown when it fails, and a case it skips is skipped.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <string>

#include "tests/support/sound_server.h"
#include "tests/support/temp_dir.h"

namespace zv::test {

inline constexpr char kOwnSoundServerVariable[] = "ZV_OWN_SOUND_SERVER";

// This process is a child that runs a case on its own server.
inline bool OnOwnSoundServer() { return qEnvironmentVariableIsSet(kOwnSoundServerVariable); }

// The child's server, in a folder of its own; not started until the case
// starts it. It dies with the child.
inline SoundServer& OwnSoundServer() {
  struct Held {
    TempDir dir;
    SoundServer server{dir.Path().substr(0, dir.Path().size() - 1)};
  };
  static Held held;
  return held.server;
}

// In a child, points the programs' sound at its own server; call before the
// first sound (in main, before the application object).
inline void UseOwnSoundServer() {
  if (OnOwnSoundServer()) qputenv("PULSE_SERVER", QByteArray::fromStdString(OwnSoundServer().Address()));
}

// Runs the case of this test program in a child on its own server; the case
// fails with the child's output when the child fails, and is skipped when the
// child skipped it.
inline void RunCaseOnOwnSoundServer(const char* testCase, int limitMs = 120000) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kOwnSoundServerVariable, "1");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testCase)});
  const bool ended = child.waitForFinished(limitMs);
  if (!ended) {
    child.kill();
    child.waitForFinished();
  }
  const QString out = QString::fromUtf8(child.readAll());
  QVERIFY2(ended, qPrintable(out + "\n(killed: the child did not end)"));
  QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
  if (out.contains(QStringLiteral("SKIP   : ")))
    QSKIP(qPrintable(out.section(QStringLiteral("SKIP   : "), 1).section('\n', 0, 1)));
}

}  // namespace zv::test
