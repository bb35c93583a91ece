#!/usr/bin/env python3
"""Les égalités lues : une chaîne de nombres fausse telle que l'élève la lit est trouvée
(une couleur écrite pour une racine : « OI = 12 = 4 × 3 = 23 cm »), et les écritures justes
ne le sont pas (racines, fractions dessinées après ÷, unités de longueur, « : » de division
ou de ponctuation, égalité absurde d'une équation sans solution).

Usage : test_egalites_lues.py FICHIER_JSON
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from verifier_chaines_lues import fautes_de_question  # noqa: E402


def main():
    with open(sys.argv[1], encoding="utf-8") as fichier:
        questions = json.load(fichier)["questions"]
    fautes = [fautes_de_question(q) for q in questions]
    attendu = [
        # Question 1 : 12 ≠ 23 cm, et 10 √3 ≠ 17 cm² (≈ aurait dû être écrit).
        ["« 4 × 3 » ≠ « 23 cm »", "« 10 √3 » ≠ « 17 cm² »"],
        # Question 2 : rien.
        [],
    ]
    echecs = 0
    for q, trouvees, voulues in zip(questions, fautes, attendu):
        lues = [f.split(" : ")[-1] for f in trouvees]
        for v in voulues:
            if not any(l.endswith(v) for l in lues):
                print(f"ÉCHEC question {q['question']} : faute « {v} » non trouvée ({lues})")
                echecs += 1
        if len(trouvees) != len(voulues):
            print(f"ÉCHEC question {q['question']} : {len(trouvees)} faute(s) au lieu de "
                  f"{len(voulues)} : {trouvees}")
            echecs += 1
    print(f"{len(questions)} questions, {echecs} échec(s)")
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
