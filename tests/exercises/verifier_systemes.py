#!/usr/bin/env python3
"""Vérification mathématique des exercices du chapitre 7 (systèmes d'équations, problèmes),
avec sympy.

Importé par verifier_questions.py, qui lui confie ces questions (`verifier_question` rend
vrai pour une question qu'il a vérifiée) ; seul, il vérifie le chapitre 7 :

    verifier_systemes.py CALVANE_BANC [--graines N]

Pour chaque question, lue dans la sortie de « calvane-banc questions » :
- un système de l'énoncé (« $s… ») est résolu : les champs attendent x et y (ou, guidé,
  y en fonction de x tiré de la première équation, puis x et y) ;
- un couple coché est juste si et seulement s'il vérifie l'équation, ou les deux équations
  du système, de l'énoncé ;
- un système à compléter : le couple donné fixe a et b ;
- une fonction affine donnée par deux images : a et b attendus en découlent ; un système
  tiré pour la combinaison respecte les bornes et les contraintes du tirage, et les
  multiplicateurs de l'énoncé guidé éliminent bien l'autre inconnue ;
- une expression à écrire vaut, en plusieurs points, ce que dit la situation de l'énoncé
  (une formule écrite ici par question), sous la forme demandée ;
- une équation à une inconnue a pour seule solution la valeur attendue ; un problème : la
  valeur attendue vérifie la condition de l'énoncé (écrite ici par exercice) ;
- chaque égalité « … = … » de la solution tient, une fois les inconnues remplacées par les
  valeurs attendues (ou pour toute valeur, pour une expression).
Chaque champ doit être confirmé par au moins une vérification.
"""

import os
import re
import sys
from fractions import Fraction

import sympy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ecrituresympy import balisage_vers_sympy, egaux, saisie_vers_sympy  # noqa: E402
import verifier_questions  # noqa: E402

x, y, a, b, n = sympy.symbols("x y a b n")
SYMBOLES = {"x": x, "y": y, "a": a, "b": b, "n": n}

INDICES = set(range(275, 312))

# Ce que vaut chaque réponse d'« Écrire une expression » (277, 287), par question.
SITUATIONS = {
    (277, 1): [3 * x - 4],
    (277, 2): [(x + 6) / 2],
    (277, 3): [(x - 5) ** 2],
    (277, 4): [(2 * x + 3) * x, (2 * x + 3) * x, 2 * ((2 * x + 3) + x)],
    (277, 5): [x * (x + 1), x * (x + 1), x ** 2 + (x + 1) ** 2],
    (277, 6): [x + 3, x + (x + 3) + 3 * x, (x + 10) + (x + 3 + 10) + (3 * x + 10)],
    (287, 1): [2 * x + 3 * y, (2 * x + 3 * y) + (x + 4 * y)],
    (287, 2): [(x + 2) * (y - 1), (x + 2) * (y - 1)],
    (287, 3): [2 * (x + y) - (x - y), 2 * (x + y) - (x - y)],
    (287, 4): [(x + y) ** 2, (x + y) ** 2],
}

# Problèmes à une inconnue (280 à 285) : l'expression de la situation et l'équation que
# l'inconnue vérifie.
UNE_INCONNUE = {
    280: (7 * x + 10, lambda e: sympy.Eq(e, -18)),
    281: (2 * x + Fraction(1, 2) * (15 - x), lambda e: sympy.Eq(e, 18)),
    282: (8 * (24 - x), lambda e: sympy.Eq(22 * x, e)),
    283: (n + (n + 1) + (n + 2), lambda e: sympy.Eq(e, 4 * n)),
    284: (x / 3 + 7, lambda e: sympy.Eq(x - e, 39)),
    285: (2 * x + Fraction(11, 5), lambda e: sympy.Eq(e - 4 * x, Fraction(2, 5))),
}

# Problèmes qui mènent à un système (305 à 311) : les conditions de l'énoncé, en x et y,
# et les réponses attendues en fonction de x et y.
PROBLEMES = {
    305: ([sympy.Eq(x + y, 40), sympy.Eq(4 * x + 2 * y, 130)], [x, y]),
    306: ([sympy.Eq(x + y, 21), sympy.Eq(6 * x + 8 * y, 146)], [x, y]),
    307: ([sympy.Eq(2 * (x + y), 34), sympy.Eq((x + 3) * (y - 2), x * y)], [x, y]),
    309: ([sympy.Eq(3 * x + 2 * y, 69), sympy.Eq(2 * x + 5 * y, 90)], [x, y, 4 * x + 3 * y]),
    310: ([sympy.Eq(2 * x + 3 * y, 20), sympy.Eq(3 * x + y, Fraction(39, 2))],
          [x, y, 4 * x + 10 * y]),
    311: ([sympy.Eq(x + y, 18), sympy.Eq(x + 2 * y, 29)], [x, y]),
}

SYSTEME = re.compile(r"\$s2\\[^\\]*\\[^\\]*\\[^\\]*\\(.*?)\\(.*?)\$s")
COULEURS = re.compile(r"\$[rknVpCKPQRYbcqvygiJGISN<>]")


def lire(texte):
    """Un membre balisé → sympy (couleurs ôtées, « $* » et « $: » lus)."""
    t = COULEURS.sub("", texte).replace("$*", "*").replace("$:", "/").replace("$x", "*")
    t = t.strip().rstrip(".").strip()
    t = re.sub(r"\s*(cm|€)$", "", t)
    # Un membre qui contient un mot (« donne y ») n'est pas une expression.
    if re.search(r"[^\W\d_]{2,}", re.sub(r"\$.", " ", t)):
        raise ValueError("mot dans le membre : " + texte)
    return sympy.nsimplify(balisage_vers_sympy(t, SYMBOLES), rational=True)


def equation(texte):
    g, d = texte.split("=")
    return sympy.Eq(lire(g), lire(d))


def systeme(lignes):
    for t in lignes:
        m = SYSTEME.search(t)
        if m:
            return [equation(m.group(1)), equation(m.group(2))]
    return None


def nombre(f):
    return sympy.nsimplify(f["valeur"], rational=True, tolerance=1e-12)


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.verifier = verifier
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
        self.champs = q["champs"]
        self.confirmes = set()

    def controle(self, condition, message, champ=None):
        ok = self.verifier(condition, self.ou + ("" if champ is None else f" champ {'abc'[champ]}"),
                           message)
        if ok and champ is not None:
            self.confirmes.add(champ)
        return ok

    def valeur_egale(self, k, attendue, quoi):
        self.controle(sympy.simplify(nombre(self.champs[k]) - attendue) == 0,
                      f"{quoi} vaut {attendue}, le champ attend {self.champs[k]['valeur']}", k)

    def expression_egale(self, k, attendue, genre_forme):
        f = self.champs[k]
        lu = saisie_vers_sympy(f["attendu"])
        self.controle(egaux(lu, attendue), f"« {f['attendu']} » ≠ {attendue}", k)
        if f["type"] in (16, 17):
            genre_forme(self.ou + f" champ {'abc'[k]}", f["attendu"], f["lettres"], f["type"], lu)

    def egalites(self, valeurs):
        """Chaque égalité de la solution (et de l'énoncé) tient pour les valeurs données."""
        for texte in self.solution:
            for morceau in verifier_questions.morceaux(texte):
                lus = []
                for m in morceau:
                    try:
                        lus.append(lire(m).subs(valeurs))
                    except Exception:  # noqa: BLE001
                        lus.append(None)
                for g, d in zip(lus, lus[1:]):
                    if g is None or d is None:
                        continue
                    self.controle(egaux(g, d), f"« {texte} » : {g} ≠ {d}")

    def fin(self):
        for k in range(len(self.champs)):
            self.controle(k in self.confirmes, "réponse attendue confirmée par aucun calcul", k)


def verifier_systeme_resolu(qu, guide):
    s = systeme(qu.enonce)
    if not qu.controle(s is not None, "système introuvable dans l'énoncé"):
        return
    sol = sympy.solve(s, [x, y], dict=True)
    if not qu.controle(len(sol) == 1, f"le système {s} n'a pas une solution unique"):
        return
    sx, sy = sol[0][x], sol[0][y]
    if guide:
        qu.expression_egale(0, sympy.solve(s[0], y)[0], qu.forme)
        qu.valeur_egale(1, sx, "x")
        qu.valeur_egale(2, sy, "y")
    else:
        qu.valeur_egale(0, sx, "x")
        qu.valeur_egale(1, sy, "y")
    qu.egalites({x: sx, y: sy})
    return s


def verifier_combinaison(qu):
    s = verifier_systeme_resolu(qu, False)
    if s is None:
        return
    (a1, b1), e1 = [s[0].lhs.coeff(v) for v in (x, y)], s[0].rhs
    (c1, d1), f1 = [s[1].lhs.coeff(v) for v in (x, y)], s[1].rhs
    qu.controle(2 <= a1 <= 8 and 2 <= d1 <= 8 and 2 <= abs(b1) <= 7 and 2 <= abs(c1) <= 7,
                f"coefficients hors bornes : {a1}, {b1}, {c1}, {d1}")
    qu.controle(e1 != 0 and f1 != 0 and -8 <= e1 <= 8 and -8 <= f1 <= 8,
                f"seconds membres hors bornes : {e1}, {f1}")
    qu.controle(a1 * d1 - b1 * c1 != 0, "déterminant nul")
    for p, r in ((a1, b1), (c1, d1), (a1, c1), (b1, d1)):
        qu.controle(sympy.gcd(p, r) == 1, f"{p} et {r} ne sont pas premiers entre eux")
    sol = sympy.solve(s, [x, y], dict=True)[0]
    qu.controle(sol[x] != 0 and sol[y] != 0, "une inconnue nulle")
    guide = " ".join(qu.enonce)
    facteurs = [int(m) for m in re.findall(r"Multiplier par (-?\d+)", guide)]
    if qu.q["index"] == 302 and qu.controle(len(facteurs) == 4, "quatre multiplications attendues"):
        m1, m2, m3, m4 = facteurs
        qu.controle(b1 * m1 + d1 * m2 == 0, "a. doit éliminer y pour trouver x")
        qu.controle(a1 * m3 + c1 * m4 == 0, "b. doit éliminer x pour trouver y")


def verifier_couples(qu):
    s = systeme(qu.enonce)
    if s is None:
        ligne = next((t for t in qu.enonce if re.fullmatch(r"[-\dxy +]+ = -?\d+", t.strip())), None)
        if not qu.controle(ligne is not None, "équation introuvable dans l'énoncé"):
            return
        s = [equation(ligne)]
    for c in qu.q["cases"]:
        m = re.fullmatch(r"\((-?[\d,]+)\s*;\s*(-?[\d,]+)\)", c["texte"].strip())
        if not qu.controle(m is not None, f"case « {c['texte']} » illisible"):
            continue
        valeurs = {x: lire(m.group(1)), y: lire(m.group(2))}
        solution = all(sympy.simplify(e.lhs.subs(valeurs) - e.rhs.subs(valeurs)) == 0 for e in s)
        qu.controle(solution == c["juste"], f"case « {c['texte']} » : solution {solution}, juste "
                    f"{c['juste']}")
    qu.controle(any(c["juste"] for c in qu.q["cases"]), "aucune case juste")
    qu.egalites({})


def verifier_completer(qu):
    texte = " ".join(qu.enonce)
    m = re.search(r"Couple \((-?\d+)\s*;\s*(-?\d+)\)", texte)
    s = systeme(qu.enonce)
    if not qu.controle(m is not None and s is not None, "couple ou système introuvable"):
        return
    valeurs = {x: int(m.group(1)), y: int(m.group(2))}
    sol = sympy.solve([e.subs(valeurs) for e in s], [a, b], dict=True)
    if qu.controle(len(sol) == 1, "a et b non déterminés"):
        qu.valeur_egale(0, sol[0][a], "a")
        qu.valeur_egale(1, sol[0][b], "b")
        qu.egalites({a: sol[0][a], b: sol[0][b]})


def verifier_fonction_affine(qu):
    texte = " ".join(qu.enonce)
    m = re.search(r"f\((-?\d+)\) = (-?\d+)\s+et\s+f\((-?\d+)\) = (-?\d+)", texte)
    if not qu.controle(m is not None, "images introuvables dans l'énoncé"):
        return
    x1, y1, x2, y2 = (int(g) for g in m.groups())
    qu.controle(x1 != 0 and x2 != x1 and y1 != y2 and abs(y1) <= 8 and abs(y2) <= 8
                and -8 <= x1 <= 8 and x2 < 9, f"tirage hors bornes : {m.groups()}")
    sol = sympy.solve([sympy.Eq(a * x1 + b, y1), sympy.Eq(a * x2 + b, y2)], [a, b], dict=True)[0]
    qu.valeur_egale(0, sol[a], "a")
    qu.valeur_egale(1, sol[b], "b")
    qu.egalites({a: sol[a], b: sol[b]})


def verifier_equation(qu):
    ligne = next(t for t in qu.enonce if "=" in t and "x" in t)
    e = equation(ligne)
    sol = sympy.solve(e, x)
    if qu.controle(len(sol) == 1, f"{e} n'a pas une seule solution"):
        qu.valeur_egale(0, sol[0], "la solution")
        qu.egalites({x: sol[0]})


def verifier_expressions(qu):
    cle = (qu.q["index"], qu.q["question"])
    formules = SITUATIONS.get(cle)
    if not qu.controle(formules is not None and len(formules) == len(qu.champs),
                       "situation non décrite"):
        return
    for k, formule in enumerate(formules):
        qu.expression_egale(k, formule, qu.forme)
    qu.egalites({})


def verifier_une_inconnue(qu):
    formule, condition = UNE_INCONNUE[qu.q["index"]]
    lettre = n if qu.q["index"] == 283 else x
    qu.expression_egale(0, formule, qu.forme)
    sol = sympy.solve(condition(formule), lettre)
    if qu.controle(len(sol) == 1, "la condition n'a pas une seule solution"):
        qu.valeur_egale(1, sol[0], "l'inconnue")
        qu.egalites({lettre: sol[0]})


def verifier_probleme(qu):
    conditions, reponses = PROBLEMES[qu.q["index"]]
    sol = sympy.solve(conditions, [x, y], dict=True)
    if not qu.controle(len(sol) == 1, "l'énoncé n'a pas une seule solution"):
        return
    for k, r in enumerate(reponses):
        qu.valeur_egale(k, r.subs(sol[0]), f"la réponse {'abc'[k]}")
    s = systeme(qu.solution)
    if qu.controle(s is not None, "la solution n'écrit pas de système"):
        qu.controle(sympy.solve(s, [x, y], dict=True) == sol, "le système écrit a une autre solution")
    qu.egalites(sol[0])


def verifier_question(q, verifier, forme=None):
    """Vérifie la question si elle est du chapitre 7 ; rend vrai alors. `forme`(où, réponse,
    lettres, genre, référence) vérifie une forme développée ou factorisée."""
    index = q["index"]
    if index not in INDICES:
        return False
    qu = Question(q, verifier)
    qu.forme = forme or (lambda *args: None)
    try:
        if index in (277, 287):
            verifier_expressions(qu)
        elif index == 278:
            verifier_equation(qu)
        elif index in UNE_INCONNUE:
            verifier_une_inconnue(qu)
        elif index in (289, 290):
            verifier_couples(qu)
        elif index == 291:
            verifier_completer(qu)
        elif index in (294, 295):
            verifier_systeme_resolu(qu, True)
        elif index in (296, 297, 298, 299):
            verifier_systeme_resolu(qu, False)
        elif index == 300:
            verifier_fonction_affine(qu)
        elif index in (302, 303):
            verifier_combinaison(qu)
        elif index in PROBLEMES:
            verifier_probleme(qu)
        else:
            qu.controle(False, "exercice du chapitre 7 sans vérification")
    except Exception as err:  # noqa: BLE001
        qu.controle(False, f"vérification impossible ({err!r})")
    if not q["cases"]:
        qu.fin()
    return True


def main():
    args = verifier_questions.arguments()
    donnees = verifier_questions.lire_questions(args.banc, 7, args.graines)
    exercices = set()
    for q in donnees["questions"]:
        exercices.add(q["index"])
        verifier_question(q, verifier_questions.verifier, verifier_questions.verifier_forme)
    return verifier_questions.rapport(len(exercices))


if __name__ == "__main__":
    sys.exit(main())
