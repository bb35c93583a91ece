#!/usr/bin/env python3
"""Mise en page des imagiciels : chaque figure, à chaque étape, passe la vérification de
« calvane-banc imagiciel » (aucun texte sous la figure, hors de sa zone ou hors de son cadre,
deux lignes qui ne se chevauchent pas, aucun point hors de la figure).

Usage : verifier_disposition.py CALVANE-BANC"""

import json
import subprocess
import sys


def imagiciel(banc, *arguments):
    sortie = subprocess.run([banc, "imagiciel", *arguments], check=True, capture_output=True,
                            text=True).stdout
    return json.loads(sortie)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    banc = sys.argv[1]
    manquements = 0
    etapes_vues = 0
    for ident in range(1500, 1525):
        etapes = max(1, imagiciel(banc, str(ident))["etapes"])
        for etape in range(1, etapes + 1):
            etapes_vues += 1
            for m in imagiciel(banc, str(ident), "--etape", str(etape))["manquements_disposition"]:
                manquements += 1
                print(ident, json.dumps(m, ensure_ascii=False))
    print(f"{etapes_vues} étapes, {manquements} manquement(s)")
    return 1 if manquements else 0


if __name__ == "__main__":
    sys.exit(main())
