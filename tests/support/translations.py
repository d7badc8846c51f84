# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
"""The game's texts in one of its languages, read from its translation file, so that the
tests that play in a language take its wording from where the game takes it."""

import os
import re
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "ui", "translations")
# The digits the game counts in where its language's locale has digits of its own, as Qt's
# locale data gives them; the others count in 0 to 9.
DIGITS = {"ar": "٠١٢٣٤٥٦٧٨٩", "fa": "۰۱۲۳۴۵۶۷۸۹"}


class Translation:
    """One language's texts, looked up by the English source text and, where the source
    says it twice, its comment. English, which has no file, is the source itself."""

    def __init__(self, language):
        self.language = language
        self.messages = {}  # (source, comment): [translation or each plural form]
        if language == "en":
            return
        path = os.path.join(TRANSLATIONS, f"chromaquiz_{language}.ts")
        for message in ElementTree.parse(path).iter("message"):
            text = message.find("translation")
            forms = [form.text or "" for form in text.iter("numerusform")] or [text.text or ""]
            self.messages[message.findtext("source"), message.findtext("comment")] = forms

    def forms(self, source, comment=None):
        """Every form of the text: one, or one per plural form of the language."""
        if self.language == "en":
            return [source]
        try:
            return self.messages[source, comment]
        except KeyError:
            raise LookupError(f"chromaquiz_{self.language}.ts does not translate {source!r}") from None

    def text(self, source, comment=None):
        return self.forms(source, comment)[0]

    def caption(self, source):
        """A caption as a screen reader is given it: without its access key's mark."""
        return self.text(source).replace("&", "")

    def access_key(self, source):
        """The key that, with Alt, goes to the control of that caption, as xdotool names it."""
        return "alt+" + self.text(source).partition("&")[2][:1].lower()

    def number(self, value):
        """A number as the game writes it in this language."""
        digits = DIGITS.get(self.language, "0123456789")
        return "".join(digits[int(digit)] for digit in str(value))

    def pattern(self, source, comment=None, **fill):
        """A regular expression for the text in any of its forms, each %N taken by the
        expression fill gives as pN."""
        def form(text):
            parts = re.split(r"(%\d)", text)
            return "".join(fill[f"p{part[1]}"] if re.fullmatch(r"%\d", part) else re.escape(part) for part in parts)
        return "(?:" + "|".join(form(text) for text in dict.fromkeys(self.forms(source, comment))) + ")"
