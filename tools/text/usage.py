"""Finds the texts that source files and layouts hand to the lookup, each as (line, text)."""
import re
from xml.parsers import expat

import tables

CAPTION_ATTRIBUTE = re.compile(r"(?:.*-)?caption|title|heading|help|placeholder")
UNTRANSLATED_ATTRIBUTE = re.compile(r"(?:.*-)?(?:sample|name)|text")
EXEMPTION = "// not a key"

STRING = r'"(?:\\.|[^"\\\n])*"'
TOKEN = re.compile(rf"""//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|'(?:\\.|[^'\\\n])'|(?P<literal>{STRING}(?:\s*{STRING})*)""", re.S)
LOOKUP_CALL = re.compile(r"\b(?:trans|transFunc|LocalizationString|RelationTranslate)\(\s*$")
LOG_CALL = re.compile(r"\b(?:spdlog::\w+|log::\w+|log[A-Z]\w*)\([^;]*$")
ARGUMENT_END = re.compile(r"\s*[,)]")
ESCAPED = {"n": "\n", "t": "\t"}


def literal_text(literal):
    """The value of one or more adjacent string literals."""
    joined = "".join(piece[1:-1] for piece in re.findall(STRING, literal))
    return re.sub(r"\\(.)", lambda escape: ESCAPED.get(escape[1], escape[1]), joined)


def is_key(source, token):
    """A Chinese literal is a key unless it is only logged; any other literal, when it is looked up directly."""
    before = source[max(0, token.start() - 200):token.start()]
    rest_of_line = source[token.end():token.end() + 200].partition("\n")[0]
    if EXEMPTION in rest_of_line:
        return False
    if tables.HAN.search(token[0]):
        return not LOG_CALL.search(before)
    return bool(ARGUMENT_END.match(source, token.end()) and LOOKUP_CALL.search(before[-40:]))


def keys_in_source(path):
    source = path.read_text(encoding="utf-8")
    return [(source.count("\n", 0, token.start()) + 1, literal_text(token[0]))
            for token in TOKEN.finditer(source) if token["literal"] and is_key(source, token)]


def is_caption(name, value):
    """A piece may take a caption under any name, so Chinese in an attribute counts too. $x is a piece's parameter."""
    if "$" in value or UNTRANSLATED_ATTRIBUTE.fullmatch(name):
        return False
    return bool(CAPTION_ATTRIBUTE.fullmatch(name) or tables.HAN.search(value))


def keys_in_layout(path):
    found = []
    parser = expat.ParserCreate()

    def on_element(_, attributes):
        found.extend((parser.CurrentLineNumber, value) for name, value in attributes.items() if is_caption(name, value))

    parser.StartElementHandler = on_element
    try:
        parser.Parse(b"<file>" + path.read_bytes() + b"</file>", True)  # A layout may have several roots.
    except expat.ExpatError as error:
        raise SystemExit(f"{tables.place(path, error.lineno)}: {error}") from None
    return found


READERS = {".cpp": keys_in_source, ".h": keys_in_source, ".xml": keys_in_layout}
