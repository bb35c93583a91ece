#!/usr/bin/env python3
"""Les égalités de nombres telles que l'élève les lit.

Usage : verifier_chaines_lues.py CALVANE_BANC [--chapitre N]... [--graines N]

Chaque ligne de l'énoncé et de la solution est prise telle qu'elle est dessinée (clé « lu »
de « calvane-banc questions » : racines √…, fractions a/b, exposants ^, couleurs retirées),
coupée en morceaux (« donc », « soit », « ; », « : »…) puis en chaînes « a = b = c » ; deux
membres voisins qui sont tous deux des nombres écrits (chiffres, virgule décimale, espaces
de milliers, √, fractions, ×, ÷, exposants, parenthèses, une unité à la fin) sont égaux
pour sympy. Un membre avec une lettre n'est pas lu : les égalités littérales sont celles
des autres vérifications. Une couleur écrite à la place d'une racine (« OI = 12 = 4×3 =
23 cm ») échoue ici.
Sort avec le code 1 et la liste des fautes s'il y en a une.
"""

import argparse
import json
import re
import subprocess
import sys

import sympy

# Les morceaux d'une ligne : mots de liaison, « ; » et « : » entre espaces, et les signes
# qui rompent une chaîne d'égalités (≈, <, >, ≤, ≥, ≠).
SEPARATEURS = re.compile(
    r"\s(?:donc|soit|et|puis|ou|alors|d'où|or)\s|\s[;:]\s|[;:]\s|≈|<|>|≤|≥|≠|\bd'où\b")
# Une unité en fin de membre, retirée avant la lecture ; les longueurs sont comparées en
# mètres, deux autres unités différentes ne se comparent pas.
UNITE = re.compile(r"\s*(cm²|cm³|m²|m³|dm³|dm²|mm²|km²|mm|cm|dm|km|m|kg|g|mL|cL|L|€|°|%)$")
LONGUEURS = {"mm": sympy.Rational(1, 1000), "cm": sympy.Rational(1, 100),
             "dm": sympy.Rational(1, 10), "m": 1, "km": 1000}
# « : » suivi d'un nombre puis d'un « = », d'un signe d'opération ou de la fin de la ligne est
# une division (« 56,68 : 1,09 = 52 », « AB × AC : 2 = ») ; suivi d'un nombre puis d'un mot, il
# annonce la suite de la phrase (« = 6 : 21 et 15 sont divisibles »).
DIVISION = re.compile(r"(?<=[\w)²³])\s:\s(?=[\d√(][\d,√()^ ]*(?:=|$|[×÷+\-]))")
# Une fraction dessinée se lit a/b : c'est un seul nombre (« 28 ÷ 7/3 » divise par 7/3).
FRACTION = re.compile(r"(\d+(?:,\d+)?)/(\d+(?:,\d+)?)")
# Ce que peut contenir un nombre écrit, une fois l'unité retirée.
NOMBRE_ECRIT = re.compile(r"^[0-9 ,√()/×÷^+\-−.·]+$")
MILLIERS = re.compile(r"(?<=\d) (?=\d{3}(?!\d))")


def unite(membre):
    """L'unité écrite à la fin du membre (« » sans unité)."""
    u = UNITE.search(membre.strip())
    return u.group(1) if u else ""


def en_sympy(membre):
    """Le membre lu comme un nombre, ou None s'il n'en est pas un (lettre, forme inconnue)."""
    m = UNITE.sub("", membre.strip())
    if not m or not NOMBRE_ECRIT.match(m) or not re.search(r"\d", m):
        return None
    # Les espaces de milliers d'abord (« 2 500 », « 40 000 »), puis les autres espaces.
    precedent = None
    while precedent != m:
        precedent = m
        m = MILLIERS.sub("", m)
    if re.search(r"\d\s+\d", m):
        return None
    m = FRACTION.sub(r"(\1/\2)", m)
    m = m.replace(" ", "").replace(",", ".").replace("−", "-").replace("·", "*")
    m = m.replace("×", "*").replace("÷", "/").replace("^", "**")
    # √12 ou √(…) : racine de ce qui suit ; un nombre collé devant une racine ou une
    # parenthèse la multiplie.
    m = re.sub(r"√(\d+(?:\.\d+)?)", r"sqrt(\1)", m)
    m = m.replace("√(", "sqrt(")
    if "√" in m:
        return None
    m = re.sub(r"(?<=[\d)])(?=sqrt|\()", "*", m)
    try:
        valeur = sympy.sympify(m, rational=True)
    except (sympy.SympifyError, SyntaxError, TypeError, ZeroDivisionError):
        return None
    if not isinstance(valeur, sympy.Expr) or valeur.free_symbols or valeur.has(sympy.zoo):
        return None
    return valeur


def fautes_de_ligne(lu):
    """Les paires de membres voisins de la ligne lue qui sont des nombres différents."""
    fautes = []
    equation = False
    for morceau in SEPARATEURS.split(DIVISION.sub(" ÷ ", lu.replace("\u00a0", " "))):
        membres = morceau.split("=")
        # « 2 x + 3 - 2 x = 2 x - 8 - 2 x  donc  3 = -8 » : l'égalité fausse d'une équation
        # sans solution, écrite pour être rejetée.
        absurde = equation and len(membres) == 2
        equation = len(membres) > 1 and re.search(r"[a-z]", morceau) is not None
        if absurde:
            continue
        for gauche, droite in zip(membres, membres[1:]):
            a, b = en_sympy(gauche), en_sympy(droite)
            if a is None or b is None:
                continue
            ua, ub = unite(gauche), unite(droite)
            if ua != ub and ua and ub:
                if ua not in LONGUEURS or ub not in LONGUEURS:
                    continue
                a, b = a * LONGUEURS[ua], b * LONGUEURS[ub]
            if sympy.simplify(a - b) != 0:
                fautes.append(f"« {gauche.strip()} » ≠ « {droite.strip()} »")
    return fautes


def fautes_de_question(q):
    """Les fautes de chaque ligne lue de l'énoncé et de la solution d'une question."""
    ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
    fautes = []
    for ligne in q.get("enonce", []) + q.get("solution", []):
        lu = ligne.get("lu")
        if lu:
            fautes += [f"{ou} : « {lu} » : {f}" for f in fautes_de_ligne(lu)]
    return fautes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("banc", help="calvane-banc, ou un fichier JSON de questions")
    parser.add_argument("--chapitre", type=int, action="append", default=[])
    parser.add_argument("--graines", type=int, default=3)
    args = parser.parse_args()
    if args.banc.endswith(".json"):
        with open(args.banc, encoding="utf-8") as fichier:
            lots = [json.load(fichier)]
    else:
        lots = [json.loads(subprocess.run(
            [args.banc, "questions", "--chapitre", str(c), "--graines", str(args.graines)],
            check=True, capture_output=True, text=True).stdout)
            for c in args.chapitre or range(1, 15)]
    fautes = []
    nombre = 0
    for lot in lots:
        for q in lot["questions"]:
            nombre += 1
            fautes += fautes_de_question(q)
    for f in fautes:
        print("ÉCHEC", f)
    print(f"{nombre} questions, {len(fautes)} échec(s)")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
