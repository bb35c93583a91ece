#!/usr/bin/env python3
"""Décide avec sympy les mêmes équivalences que « calvane-banc juger --lot » sur un lot écrit
par generer_lot.py : la réponse vaut-elle l'attendu (ou la valeur) ? Un nombre, une
expression, une liste (comme ensemble de valeurs) ou une inégalité (même sens, même borne).
Les formes d'écriture ne sont pas jugées : seule l'équivalence, la part commune aux deux.

Usage : equivalences_sympy.py LOT.jsonl [NOMBRE_DE_LIGNES]
Écrit « lignes secondes equivalentes » sur une ligne (secondes de processeur, sans
l'import de sympy).
"""

import json
import re
import sys
import time

import sympy
from sympy.parsing.sympy_parser import (implicit_multiplication_application, parse_expr,
                                        standard_transformations)

TRANSFORMATIONS = standard_transformations + (implicit_multiplication_application,)
X = sympy.Symbol("x")
SIGNES = re.compile(r"(<=|>=|<|>)")


def expression(texte):
    texte = texte.replace(",", ".").replace("rac(", "sqrt(").replace("^", "**")
    if texte.endswith("%"):
        texte = "(" + texte[:-1] + ")/100"
    return parse_expr(texte, local_dict={"x": X}, transformations=TRANSFORMATIONS)


def egales(a, b):
    return sympy.simplify(expression(a) - expression(b)) == 0


def inegalite(texte):
    morceaux = SIGNES.split(texte.replace(" ", ""))
    if len(morceaux) != 3:
        return None
    gauche, signe, droite = morceaux
    if gauche == "x":
        return signe, expression(droite)
    miroir = {"<": ">", ">": "<", "<=": ">=", ">=": "<="}
    return miroir[signe], expression(gauche)


def equivalente(ligne):
    reponse = ligne.get("reponse", "")
    attendu = ligne.get("attendu")
    try:
        if ligne["type"] in (40, 41):
            r, a = inegalite(reponse), inegalite(attendu)
            return r is not None and r[0] == a[0] and sympy.simplify(r[1] - a[1]) == 0
        if attendu is None:
            return sympy.simplify(expression(reponse) - sympy.nsimplify(ligne["valeur"])) == 0
        if ";" in attendu or ligne["type"] in (39, 44, 45, 46):
            if reponse == "pas de solution":
                return False
            r = {sympy.nsimplify(expression(e)) for e in reponse.split(";")}
            a = {sympy.nsimplify(expression(e)) for e in attendu.split(";")}
            return r == a
        return egales(reponse, attendu)
    except (sympy.SympifyError, SyntaxError, TypeError, ValueError, KeyError, AttributeError):
        return False


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        lignes = [json.loads(l) for l in f if l.strip()]
    if len(sys.argv) > 2:
        lignes = lignes[:int(sys.argv[2])]
    debut = time.process_time()
    equivalentes = sum(1 for l in lignes if equivalente(l))
    duree = time.process_time() - debut
    print(len(lignes), f"{duree:.6f}", equivalentes)


if __name__ == "__main__":
    main()
