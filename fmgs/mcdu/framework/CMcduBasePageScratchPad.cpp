// The MCDU page base's scratchpad entry, its stores into entry fields, and the scratchpad
// messages, all through the side's message object.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"

#include <cstring>

// Fills the page's scratchpad and moves what it holds into entry fields or the message object.
// Setting the scratchpad cuts the text to leave room for its terminator, derives the present flag
// from the first character and zeroes both numeric values, so a parsed number has to be put in
// afterwards. The stores test that flag: with an entry waiting they copy its text, integer or real
// value and mark the field entered and changed. Without one, the numeric stores leave the field
// alone.
void CMcduBasePage::SetScratchPad(const char* text)
{
    std::memset(scratchPad.Text, 0, sizeof(scratchPad.Text));
    if (text != nullptr) {
        std::memcpy(scratchPad.Text, text, strnlen(text, sizeof(scratchPad.Text) - 1));
    }
    scratchPad.Present = scratchPad.Text[0] != '\0' ? 1 : 0;
    scratchPad.RealValue = 0.0;
    scratchPad.IntValue = 0;
}

bool CMcduBasePage::IsClr(const char* text)
{
    return text != nullptr && IsEqualIgnoringSpaces(text, "CLR");
}

void CMcduBasePage::SendFormatError()
{
    messages.SetMessage("FORMAT ERROR", 0);
}

void CMcduBasePage::SendNotAllowed()
{
    messages.SetMessage("NOT ALLOWED", 0);
}

void CMcduBasePage::SetMessage(const char* text)
{
    messages.SetMessage(text);
}

void CMcduBasePage::SetColourMessage(const char* text, uint32_t colour)
{
    messages.SetMessage(text, colour);
}

void CMcduBasePage::ReSetMessage()
{
    messages.ReSetMessage();
}

void CMcduBasePage::SendNotInDataBase(const char* ident)
{
    if (ident == nullptr || ident[0] == '\0') {
        return;
    }
    char shownIdent[kTextSize];
    char text[kTextSize];
    SafeCopy(shownIdent, ident, sizeof(shownIdent));
    SafeSprintf(text, sizeof(text), "%s NOT IN DATA BASE", shownIdent);
    SetMessage(text);
    SetScreenFlag(1, 1);
}

// With no scratchpad entry the field's own text is sent as a message instead, and the field and
// its flags stay as they were.
void CMcduBasePage::StoreText(FmgsTextField* field)
{
    if (field == nullptr) {
        return;
    }
    if (scratchPad.Present != 0) {
        SafeCopy(field->Text, scratchPad.Text, sizeof(field->Text));
        field->Entered = 1;
        field->Changed = 1;
        return;
    }
    // An empty field has nothing to show back.
    char shown[sizeof(field->Text)];
    SafeCopy(shown, field->Text, sizeof(shown));
    if (shown[0] != '\0') {
        SetMessage(shown);
    }
}

void CMcduBasePage::StoreInteger(FmgsNumericField* field)
{
    if (field == nullptr || scratchPad.Present == 0) {
        return;
    }
    field->IntValue = scratchPad.IntValue;
    field->Entered = 1;
    field->Changed = 1;
}

// Takes the real value where StoreInteger takes the integer one. A null field is reported as an
// error here, while the other two stores return silently.
void CMcduBasePage::UpdateFmcSharedInterface(FmgsNumericField* field)
{
    if (field == nullptr) {
        errorReport.SetError("CMcduBasePage::UpdateFmcSharedInterface", "Argument invalid Pointer");
        return;
    }
    if (scratchPad.Present == 0) {
        return;
    }
    field->RealValue = scratchPad.RealValue;
    field->Entered = 1;
    field->Changed = 1;
}
