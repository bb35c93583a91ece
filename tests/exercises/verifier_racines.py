"""Vérification avec sympy des réponses à deux entiers du chapitre 3, sur une question de la
sortie de « calvane-banc questions » :
- 129, « a b = N » : a b = N, a est un carré parfait et b n'a plus de facteur carré (a est
  donc le plus grand carré possible) ;
- 157, « √N = a √b » : a² b = N, a et b entiers positifs, b sans facteur carré ;
- la solution écrit une chaîne d'égalités vraies qui finit sur l'écriture demandée.
"""

import re

import sympy

from ecrituresympy import balisage_en_saisie, saisie_vers_sympy

INDICES = {129, 157}


def sans_facteur_carre(n):
    return n >= 1 and all(e == 1 for e in sympy.factorint(n).values())


def verifier_question(q, verifier):
    """Vérifie la question si elle est de 129 ou 157 ; faux sinon."""
    if q["index"] not in INDICES:
        return False
    ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
    a, b = (round(c["valeur"]) for c in q["champs"])
    verifier(all(c["type"] == 1 for c in q["champs"]), ou, "les deux champs ne sont pas des entiers")
    enonce = " ".join(e["texte"] for e in q["enonce"])
    if q["index"] == 129:
        m = re.search(r"a b = (\d+)\.", enonce)
        if not verifier(m is not None, ou, "« a b = N. » introuvable"):
            return True
        n = int(m.group(1))
        verifier(a * b == n and sympy.sqrt(a).is_integer and sans_facteur_carre(b), ou,
                 f"({a}, {b}) pour a b = {n}")
        attendu = sympy.Integer(n)
    else:
        m = re.search(r"\$4(\d+)\$4 = a \$4b\$4\.", enonce)
        if not verifier(m is not None, ou, "« √N = a √b. » introuvable"):
            return True
        n = int(m.group(1))
        verifier(a >= 1 and a * a * b == n and sans_facteur_carre(b), ou, f"({a}, {b}) pour √{n}")
        attendu = sympy.sqrt(n)
    for ligne in q["solution"]:
        membres = [saisie_vers_sympy(balisage_en_saisie(m)) for m in ligne["texte"].split("=")]
        verifier(all(sympy.simplify(x - attendu) == 0 for x in membres), ou,
                 f"« {ligne['texte']} » : un membre ne vaut pas {attendu}")
        # La fin écrite : « 3² * 2 » (129), « 3 $42$4 » (157).
        fin = f"{sympy.sqrt(a)}² * {b}" if q["index"] == 129 else f"{a} $4{b}$4"
        verifier(ligne["texte"].rstrip().endswith("= " + fin), ou,
                 f"« {ligne['texte']} » ne finit pas sur « {fin} »")
    return True
