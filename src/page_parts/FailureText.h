#pragma once

#include "platform/core/FileResult.h"

#include <QString>

// Why a file could not be read or written, in the user's words: one line under a
// message, saying what the system said.
namespace FailureText {

// "理由: …"; empty when nothing failed.
QString reasonLine(const FileResult &result);

// The message, and under it the reason's line when there is one.
QString withReason(const QString &message, const FileResult &result);

} // namespace FailureText
