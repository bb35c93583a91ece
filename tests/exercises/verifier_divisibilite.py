"""Vérification des questions de divisibilité (chapitre 4 : diviseurs, division euclidienne,
algorithme d'Euclide, fractions irréductibles, PGCD et racines carrées), appelée par
verifier_questions.py.

Chaque champ est recalculé depuis les nombres de l'énoncé tel que l'élève le lit : listes de
diviseurs et de multiples, quotient et reste, liste des restes de l'algorithme d'Euclide (et
les contraintes du tirage : nombre de divisions, PGCD), fraction irréductible, solutions de
x² = a/b, somme de racines ; les cases des couples premiers entre eux ; et chaque égalité
numérique des lignes de la solution (« 47 = 5 * 9 + 2 », « $F21;15; = $F7 * 3;5 * 3; »).
"""

import re
from math import gcd

import sympy

from ecrituresympy import balisage_vers_sympy, saisie_vers_sympy

INDICES = range(172, 197)
SEPARATEURS = re.compile(r"\s(?:donc|soit|et|ou|avec)\s|\s;\s|\s:\s|\u00a0:\s")


def diviseurs(n):
    return [k for k in range(1, n + 1) if n % k == 0]


def restes(a, b):
    a, b = max(a, b), min(a, b)
    sortie = []
    while b:
        a, b = b, a % b
        sortie.append(b)
    return sortie


def liste(texte):
    return [int(x) for x in texte.split(";")]


def egalites(ou, lignes, verifier):
    """Deux membres voisins d'une égalité numérique sont égaux ; rend le nombre vérifié."""
    vues = 0
    for ligne in lignes:
        t = re.sub(r"^\s*[abc]\.\s+", "", ligne)
        for morceau in SEPARATEURS.split(t):
            if "=" not in morceau or "$=" in morceau:
                continue
            membres = []
            for m in morceau.split("="):
                try:
                    e = balisage_vers_sympy(m.strip().rstrip("."))
                    membres.append(e if not e.free_symbols else None)
                except Exception:  # noqa: BLE001
                    membres.append(None)
            for x, y in zip(membres, membres[1:]):
                if x is not None and y is not None:
                    vues += 1
                    verifier(sympy.simplify(x - y) == 0, ou, f"« {ligne} » : {x} ≠ {y}")
    return vues


def nombres(motif, textes):
    for t in textes:
        # Les nombres sont écrits par tranches de trois chiffres : « 12 731 ».
        m = re.search(motif, re.sub(r"(\d) (?=\d{3}(?!\d))", r"\1", t))
        if m:
            return [int(g) for g in m.groups()]
    return None


def verifier(q, verifier):
    """Vérifie une question du chapitre 4 ; rend False pour une autre question."""
    index = q["index"]
    if index not in INDICES:
        return False
    ou = f"index {index} question {q['question']} graine {q['graine']}"
    enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
    solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
    champs = q["champs"]
    attendus = [c["attendu"] for c in champs]
    valeurs = [c["valeur"] for c in champs]
    egalites(ou, solution, verifier)

    def confirme(k, condition, message):
        verifier(condition, f"{ou} champ {'abc'[k]}", message)

    def couple(motif):
        n = nombres(motif, enonce)
        verifier(n is not None, ou, f"nombres introuvables dans l'énoncé ({motif})")
        return n

    if index == 174:
        n = couple(r"diviseurs de (\d+) présents")[0]
        donnee = next(liste(t.replace(" ", "")) for t in enonce if re.fullmatch(r"[\d ;]+", t))
        confirme(0, sorted(liste(attendus[0])) == [x for x in donnee if n % x == 0],
                 f"diviseurs de {n} de la liste : « {attendus[0]} »")
        confirme(1, sorted(liste(attendus[1])) == [x for x in donnee if x % n == 0],
                 f"multiples de {n} de la liste : « {attendus[1]} »")
    elif index in (175, 176, 177):
        a, b = couple(r"(\d+) par (\d+)\.")
        confirme(0, valeurs[0] == a // b, f"quotient de {a} par {b} : {valeurs[0]}")
        confirme(1, valeurs[1] == a % b, f"reste de {a} par {b} : {valeurs[1]}")
    elif index == 182:
        n = couple(r"diviseurs de (\d+)\.")[0]
        confirme(0, sorted(liste(attendus[0])) == diviseurs(n), f"diviseurs de {n}")
    elif index in (183, 184):
        a = nombres(r"^a\. .* diviseurs de (\d+)\.", enonce)[0]
        b = nombres(r"^b\. .* diviseurs de (\d+)\.", enonce)[0]
        confirme(0, sorted(liste(attendus[0])) == diviseurs(a), f"diviseurs de {a}")
        confirme(1, sorted(liste(attendus[1])) == diviseurs(b), f"diviseurs de {b}")
        if index == 183:
            confirme(2, sorted(liste(attendus[2])) == diviseurs(gcd(a, b)),
                     f"diviseurs communs à {a} et {b}")
        else:
            confirme(2, valeurs[2] == gcd(a, b), f"PGCD de {a} et {b} : {valeurs[2]}")
    elif index == 185:
        for c in q["cases"]:
            a, b = (int(x) for x in re.findall(r"\d+", c["texte"]))
            verifier(c["juste"] == (gcd(a, b) == 1), ou, f"case « {c['texte']} »")
    elif index in (187, 188, 189, 192):
        a, b = couple(r"(\d+)(?:  et  | et b = )(\d+)")
        g = gcd(a, b)
        r = restes(a, b)
        verifier(30000 <= a < 70000 and 10000 <= b < 29000, ou, f"tirage ({a} ; {b}) hors bornes")
        confirme(0, liste(attendus[0]) == r, f"restes de ({a} ; {b}) : « {attendus[0]} »")
        if index == 187:
            verifier(6 <= len(r) <= 8, ou, f"{len(r)} divisions")
            confirme(1, valeurs[1] == g, f"PGCD {g}")
        elif index == 188:
            verifier(g > 10 and 5 <= len(r) <= 8, ou, f"PGCD {g}, {len(r)} divisions")
            confirme(1, valeurs[1] == a // g, f"a/d = {a // g}")
            confirme(2, valeurs[2] == b // g, f"b/d = {b // g}")
        elif index == 189:
            verifier(20 < g < 100 and 5 <= len(r) <= 8, ou, f"PGCD {g}, {len(r)} divisions")
            confirme(1, valeurs[1] == g, f"PGCD {g}")
            confirme(2, sorted(liste(attendus[2])) == diviseurs(g), f"diviseurs de {g}")
        else:
            verifier(g > 10 and 5 <= len(r) <= 8, ou, f"PGCD {g}, {len(r)} divisions")
            confirme(1, valeurs[1] == g, f"PGCD {g}")
            confirme(2, attendus[2] == f"{a // g}/{b // g}", f"{a}/{b} irréductible")
    elif index in (191, 193):
        a, b = couple(r"\$F(\d+);(\d+);")
        p, s = (int(x) for x in attendus[0].split("/"))
        confirme(0, gcd(p, s) == 1 and p * b == s * a and abs(valeurs[0] - a / b) < 1e-12,
                 f"« {attendus[0]} » pour {a}/{b}")
        if index == 193:
            verifier(gcd(a, b) > 10, ou, f"PGCD({a} ; {b}) = {gcd(a, b)}")
    elif index == 195:
        a, b = couple(r"dispose de (\d+) petits carrés blancs et de (\d+)")
        g = gcd(a, b)
        verifier(g >= 20 and len(restes(a, b)) <= 6, ou, f"PGCD {g}, {len(restes(a, b))} divisions")
        confirme(0, valeurs[0] == g, f"PGCD {g}")
        confirme(1, valeurs[1] == a // g, f"{a} : {g}")
        confirme(2, valeurs[2] == b // g, f"{b} : {g}")
    elif index == 196:
        a, b = couple(r"\$F(\d+);(\d+);")
        k = couple(r"sous la forme a \$4(\d+)\$4")[0]
        p, s = (int(x) for x in attendus[0].split("/"))
        confirme(0, gcd(p, s) == 1 and p * b == s * a, f"« {attendus[0]} » pour {a}/{b}")
        x = sympy.Symbol("x")
        solutions = set(sympy.solve(x**2 - sympy.Rational(a, b), x))
        confirme(1, {saisie_vers_sympy(v) for v in attendus[1].split(";")} == solutions,
                 f"« {attendus[1]} » ≠ {solutions}")
        c = saisie_vers_sympy(attendus[2])
        coefficient = sympy.simplify(c / sympy.sqrt(k))
        confirme(2, sympy.simplify(c - sympy.sqrt(a) - sympy.sqrt(b)) == 0 and coefficient.is_integer,
                 f"« {attendus[2] } » ≠ √{a} + √{b} sous la forme a√{k}")
    return True
