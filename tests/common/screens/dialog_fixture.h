// A table from which the dialog screens can be opened.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "common/display/colors.h"
#include "common/framework/player_record.h"
#include "tests/support/script.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

class DialogTest : public testing::Test {
protected:
    DialogTest();

    static PlayerStuff& Seat(int who, const std::string& name, Money bank = 1000);

    // Whether exactly this is written in the small font in a field of that width, with nothing else
    // of its colour beside it.
    static bool Shows(std::string_view text, Point at, Color color, int width = 60);
    void ExpectText(const std::string& text, Point at, Color color, int width = 60);

    // Runs the script, which must close the dialog, and checks that the table is back as it was.
    void ExpectReturnToTable(const Script::Action& openDialog);

    TemporaryHome home;
    Script script;
};

}  // namespace tarrowyn::test
