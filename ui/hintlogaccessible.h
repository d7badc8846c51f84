#pragma once

namespace chromaquiz {

// Lets screen readers review the hint log line by line, newest last: its text interface
// holds one line per hint, each where the label draws it. The caption itself keeps its
// CR LF breaks, which review tools would otherwise run together into one line.
void installhintlogaccessible();

} // namespace chromaquiz
