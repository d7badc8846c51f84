#pragma once

#include <QLabel>

namespace chromaquiz {

// The hint log: a label whose caption holds one hint a line, CR LF between them. A type of
// its own, so that screen readers are given its line-by-line review (hintlogaccessible.h).
class HintLog final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

} // namespace chromaquiz
