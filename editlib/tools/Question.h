#pragma once

#include <functional>
#include <string>

enum class TReply { Yes, No, Cancel };

/// Asks the user about the text that a tool has just selected. The question is in the document's code page.
using TAsk = std::function<TReply(const std::string& question)>;

/// For running a tool without confirmation.
inline TReply AlwaysYes(const std::string&)
{
    return TReply::Yes;
}
