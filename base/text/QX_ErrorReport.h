#pragma once
// The error part that nearly every class carries. A failed operation returns false and leaves its
// text here, origin first ("CNavPanel::Initialise --> SharedMemory ptr not set", or the function,
// a newline and the message). A short list of ids lets an error raised every frame be recorded once.
#include <cstdint>
#include <string>

class QX_ErrorReport {
public:
    QX_ErrorReport();
    ~QX_ErrorReport();

    // The current error, cut to 255 characters; valid until the next call on this object.
    const char* GetErrorText();
    // The whole current error, uncut by the 255-character copy.
    const std::string& GetFullError() const { return error; }

    // Every setter replaces the error; a missing text counts as empty.
    void SetError(const char* function, const char* message);
    void SetError(const char* function, const char* message, const char* detail);
    void SetErrorValue(const char* function, const char* message, int32_t value);
    void SetErrorText(const char* text);
    void SetErrorText(const std::string& text);

    void SetErrorOnce(const char* function, const char* message, uint32_t id);
    void SetErrorOnce(const char* function, const char* message, const char* detail, uint32_t id);
    void SetErrorValueOnce(const char* function, const char* message, int32_t value, uint32_t id);
    void SetErrorTextOnce(const char* text, uint32_t id);

    // True when id was seen before; otherwise records it while there is room and answers false.
    bool HasBeenReported(uint32_t id);

    static void RegisterRevision();

    static constexpr int kTextSize = 256;
    static constexpr int kMaxUniqueIds = 50;
    static constexpr int kMaxPartLength = 1024;

private:
    static void AppendPart(std::string& to, const char* part);

    char text[kTextSize];
    std::string error;
    int32_t uniqueIds[kMaxUniqueIds];
    int32_t uniqueCount;
    char numberText[kTextSize];
};
