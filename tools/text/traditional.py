"""Derives a row's traditional-Chinese text from its simplified one, one character for one."""
from collections import namedtuple

import tables

CHARACTERS = tables.FOLDER / "traditional" / "characters.tsv"
EXCEPTIONS = tables.FOLDER / "traditional" / "exceptions.tsv"

Rule = namedtuple("Rule", "action keys word form", defaults=("", ""))


def applies(rule, key):
    """A rule names one key, or with a leading ~ every key that holds the rest."""
    return rule.keys[1:] in key if rule.keys.startswith("~") else rule.keys == key


def apply(rule, simplified, converted):
    if rule.action == "keep":
        end = simplified.find(rule.word) if rule.word else len(simplified)
        return converted if end < 0 else simplified[:end] + converted[end:]
    at = simplified.find(rule.word)
    while at >= 0:
        converted = converted[:at] + rule.form + converted[at + len(rule.word):]
        at = simplified.find(rule.word, at + len(rule.word))
    return converted


def read_rules():
    rules = []
    for number, line in tables.content_lines(EXCEPTIONS):
        rule = Rule(*line.split("\t"))
        if rule.action != "keep" and not (rule.action == "write" and 0 < len(rule.word) == len(rule.form)):
            raise SystemExit(f"{tables.place(EXCEPTIONS, number)}: expected keep, or write with two words of one length")
        rules.append(rule)
    return rules


class Converter:
    def __init__(self):
        self.forms = str.maketrans(dict(line.split("\t") for _, line in tables.content_lines(CHARACTERS)))
        self.rules = read_rules()

    def text_of(self, row):
        converted = row.simplified.translate(self.forms)
        for rule in self.rules:
            if applies(rule, row.key):
                converted = apply(rule, row.simplified, converted)
        return converted
