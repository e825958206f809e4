#pragma once

namespace rooftop {

// The desktop session's request to end, as the program answers it: the
// desktop's session manager, or a test's stand-in.
class SessionEndRequest {
  public:
    virtual ~SessionEndRequest() = default;
    // Whether the program may ask the user now; asks the session manager,
    // which may make the program wait its turn.
    virtual bool allowsInteraction() = 0;
    // The program has finished asking.
    virtual void release() = 0;
    // The user wants the session to go on.
    virtual void cancel() = 0;
};

} // namespace rooftop
