// The numbered standard warnings: table errors and the forms' common questions shown in one message
// box per number; some numbers end the program. Layer: frame; shows boxes through platform/ui.
#pragma once

#include <cstdint>
#include <string_view>

// Builds the error description (from the saved error, else the store's current error on this
// thread), clears the saved error, shows warning number's box with the texts t and t2 and answers
// the button pressed (ui::Button values). Numbers 1, 3, 4 and 5, and 2 answered No, end the program
// with their halt text after the box (ui::halt; in test mode ui::Halted is thrown). A number that
// has no warning shows nothing and answers 0.
std::int32_t ShowWarning(std::int32_t number, std::string_view text = {}, std::string_view text2 = {});

// ShowWarning with an empty second text.
std::int32_t WarnWithText(std::int32_t number, std::string_view text);

// ShowWarning with both texts empty.
std::int32_t WarnPlain(std::int32_t number);
