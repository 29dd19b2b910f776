#pragma once
// A number as printf's "%.<decimals>f" writes it in the C locale ('.' whatever the process
// locale), for the files that ini readers read back: snapshot and flight-plan lines.
class FixedText {
public:
    explicit FixedText(double value, int decimals = 6);
    const char* c_str() const { return Text; }

private:
    char Text[340]{};  // the longest double with six decimals and a sign
};
