#!/usr/bin/env python3
"""Mise en page des imagiciels : chaque figure, à chaque étape, passe la vérification de
« calvane-banc imagiciel » (aucun texte sous la figure, hors de sa zone ou hors de son cadre,
deux lignes qui ne se chevauchent pas, aucun point hors de la figure) et celle de la
lisibilité de la figure ; un manquement de lisibilité de la liste des connus
(« imagiciel ID OBJET » dans tests/exercises/lisibilite-connue.txt) est compté à part.

Usage : verifier_disposition.py CALVANE-BANC [LISTE-DES-CONNUS]"""

import json
import os
import subprocess
import sys

LISTE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "exercises",
                     "lisibilite-connue.txt")


def connus(chemin):
    """Les paires (imagiciel, objet) de la liste des manquements de lisibilité connus."""
    paires = set()
    if not os.path.exists(chemin):
        return paires
    with open(chemin, encoding="utf-8") as fichier:
        for ligne in fichier:
            mots = ligne.split()
            if len(mots) >= 3 and mots[0] == "imagiciel":
                paires.add((int(mots[1]), mots[2]))
    return paires


def imagiciel(banc, *arguments):
    sortie = subprocess.run([banc, "imagiciel", *arguments], check=True, capture_output=True,
                            text=True).stdout
    return json.loads(sortie)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    banc = sys.argv[1]
    liste = connus(sys.argv[2] if len(sys.argv) == 3 else LISTE)
    manquements = 0
    deja_connus = 0
    etapes_vues = 0
    for ident in range(1500, 1525):
        etapes = max(1, imagiciel(banc, str(ident))["etapes"])
        for etape in range(1, etapes + 1):
            etapes_vues += 1
            for m in imagiciel(banc, str(ident), "--etape", str(etape))["manquements_disposition"]:
                if m.get("lisibilite") and (ident, m["objet"]) in liste:
                    deja_connus += 1
                    continue
                manquements += 1
                print(ident, json.dumps(m, ensure_ascii=False))
    print(f"{etapes_vues} étapes, {manquements} manquement(s), {deja_connus} connu(s)")
    return 1 if manquements else 0


if __name__ == "__main__":
    sys.exit(main())
