// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
// The font preload: it must find the toolkit's fontconfig, run its loader on a thread of
// its own and be done when waited for; without a loader the toolkit loads as it would anyway.
#include "fonts.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<std::thread::id> loadedon;

int recordingload()
{
    // Slow enough that a wait that does not wait would be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    loadedon = std::this_thread::get_id();
    return 1;
}

} // namespace

class TestFontPreload : public QObject {
    Q_OBJECT

private slots:
    static void theToolkitsFontconfigIsFound();
    static void theLoaderRunsOnAThreadOfItsOwnAndIsDoneWhenWaitedFor();
    static void withoutALoaderNothingRuns();
};

// A misspelt symbol, or a toolkit that stopped loading fontconfig, turns the preload off
// without a word: only start-up would be slower.
void TestFontPreload::theToolkitsFontconfigIsFound()
{
    QVERIFY(chromaquiz::fontconfigload() != nullptr);
    QCOMPARE(chromaquiz::fontconfigload()(), 1);
}

void TestFontPreload::theLoaderRunsOnAThreadOfItsOwnAndIsDoneWhenWaitedFor()
{
    loadedon = std::thread::id();
    chromaquiz::FontPreload fonts(recordingload);
    fonts.wait();
    QVERIFY(loadedon.load() != std::thread::id());
    QVERIFY(loadedon.load() != std::this_thread::get_id());
}

void TestFontPreload::withoutALoaderNothingRuns()
{
    chromaquiz::FontPreload fonts(nullptr);
    fonts.wait();
    fonts.wait();
}

// With the application object the program has, so that the toolkit is loaded as in the program.
QTEST_MAIN(TestFontPreload)
#include "fonts_test.moc"
