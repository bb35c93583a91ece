#!/usr/bin/env python3
"""Vérification mathématique des exercices du chapitre 6 (fonctions affines), avec sympy.

Importé par verifier_questions.py, qui lui confie ces questions (`verifier_question` rend
vrai pour une question qu'il a vérifiée) ; seul, il vérifie le chapitre 6 :

    verifier_affines.py CALVANE_BANC [--graines N]

Pour chaque question, lue dans la sortie de « calvane-banc questions » :
- chaque réponse attendue est recalculée à partir de ce que montre l'énoncé (l'expression de
  f, les nombres et leurs images, les points de la figure, les données du problème) ou de la
  situation décrite (une fonction écrite ici pour chaque question de 257), et doit l'être ;
- chaque égalité « m1 = m2 = … » de la solution (termes rouges compris, f(…) remplacé par
  sa valeur, a et b par les valeurs attendues) est une identité, ou tient pour le nombre
  cherché d'une équation ;
- les figures à construire : les points que la solution donne sont sur la droite de la
  fonction de l'énoncé, et les points à placer ne partent pas déjà de leur place ;
- chaque champ est confirmé par au moins un calcul.
"""

import os
import re
import sys

import sympy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ecrituresympy import balisage_vers_sympy  # noqa: E402
import verifier_questions  # noqa: E402

X = sympy.Symbol("x")
A, B = sympy.Symbol("a"), sympy.Symbol("b")
INDICES = {245, 256, 257, 258, 259, 262, 263, 264, 265, 267, 268, 269, 270, 271, 273, 274}

# 257 : la fonction de chaque situation, écrite d'après son texte (None : la question ne
# décrit pas une fonction de x).
SITUATIONS = {
    "le périmètre en cm d'un rectangle de 8 cm sur x cm": 2 * (8 + X),
    "l'aire en cm² d'un carré de x cm de côté": X * X,
    "le prix en € de x kg de pommes à 2,5 € le kg": sympy.Rational(5, 2) * X + 3,
    "l'aire en cm² d'un rectangle de 5 cm sur x cm": 5 * X,
    "la durée en heures d'un trajet de 100 km": 100 / X,
}

SEPARATEURS = re.compile(r"\s(?:donc|et|soit|c'est\$-à\$-dire)\s|\s:\s|\s;\s|,\s")


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
        self.champs = q["champs"]
        self.figure = {p["nom"]: (sympy.nsimplify(p["x"]), sympy.nsimplify(p["y"]))
                       for p in q.get("figure", [])}
        self.verifier = verifier
        self.confirmes = set()

    def controle(self, condition, message, champ=None):
        self.verifier(condition, self.ou + (f" champ {'abc'[champ]}" if champ is not None else ""),
                      message)
        if condition and champ is not None:
            self.confirmes.add(champ)
        return condition

    def attendu(self, k):
        return sympy.nsimplify(self.champs[k]["valeur"], rational=True, tolerance=1e-12)

    def confirmer(self, k, valeur):
        self.controle(sympy.simplify(self.attendu(k) - valeur) == 0,
                      f"attendu {self.attendu(k)}, calculé {valeur}", k)

    def fin(self):
        for k, f in enumerate(self.champs):
            self.controle(k in self.confirmes, f"« {f['attendu']} » confirmée par aucun calcul")


def nombres_entiers(texte):
    return [int(v) for v in re.findall(r"-?\d+", texte)]


def lire_membre(texte, f, valeurs):
    """Un membre balisé → sympy ; None s'il porte des mots (texte, nom de point)."""
    t = texte.replace("$r", "").replace("$n", "").replace("(€)", "").replace("€", "")
    t = t.strip().rstrip(".").strip()
    t = re.sub(r"^[abc]\.\s+", "", t)
    if not t or "$d" in t:
        return None
    if f is not None:
        t = re.sub(r"f\(\s*([^()]*?)\s*\)",
                   lambda m: "(" + str(f.subs(X, balisage_vers_sympy(m.group(1)))) + ")", t)
    if re.search(r"[A-Za-zàâéèêëîôûç]{2,}", t.replace("$F", "")) or re.search(r"[c-wyzA-Z]", t.replace("$F", "")):
        return None
    try:
        e = balisage_vers_sympy(t)
    except Exception:  # noqa: BLE001
        return None
    return e.subs(valeurs)


def verifier_egalites(qu, f, valeurs, x0=None):
    """Chaque égalité de la solution : identité en x, ou vraie pour x = x0."""
    vues = 0
    for ligne in qu.solution:
        for morceau in SEPARATEURS.split(re.sub(r"^\s*[abc]\.\s+", "", ligne)):
            if "=" not in morceau or "$=" in morceau:
                continue
            membres = [lire_membre(m, f, valeurs) for m in morceau.split("=")]
            for g, d in zip(membres, membres[1:]):
                if g is None or d is None:
                    continue
                ecart = sympy.simplify(g - d)
                if ecart.free_symbols and x0 is not None:
                    ecart = sympy.simplify(ecart.subs(X, x0))
                qu.controle(ecart == 0, f"« {morceau.strip()} » : {g} ≠ {d}")
                vues += 1
    return vues


def fonction_enonce(qu):
    """L'expression de f dans « f : x $d … » ou « … x $d … . » de l'énoncé."""
    for t in qu.enonce:
        m = re.search(r"x \$d (.+?)(?:\s{5,}|\.$|$)", t)
        if m and "a x + b" not in m.group(1):
            return balisage_vers_sympy(m.group(1).rstrip("."))
    return None


def verifier_245(qu):
    expression = next(balisage_vers_sympy(t.split("=", 1)[1]) for t in qu.enonce
                      if t.startswith("A = "))
    valeurs = nombres_entiers(next(t for t in qu.enonce if t.startswith("a. pour")))
    for k, v in enumerate(valeurs):
        qu.confirmer(k, expression.subs(X, v))
    verifier_egalites(qu, None, {})


def verifier_256(qu):
    f = sympy.expand(fonction_enonce(qu))
    poly = sympy.Poly(f, X)
    qu.controle(poly.degree() <= 1, f"{f} n'est pas affine")
    qu.confirmer(0, poly.coeff_monomial(X))
    qu.confirmer(1, poly.coeff_monomial(1))
    qu.controle(verifier_egalites(qu, f, {A: qu.attendu(0), B: qu.attendu(1)}) >= 2,
                "solution sans égalités vérifiées")


def verifier_257(qu):
    texte = " ".join(qu.enonce)
    f = next((g for s, g in SITUATIONS.items() if s in texte), None)
    if not qu.controle(f is not None, "situation inconnue"):
        return
    affine = f.is_polynomial(X) and sympy.Poly(f, X).degree() <= 1
    qu.controle(qu.champs[0]["attendu"] == ("O" if affine else "N")
                and qu.champs[0]["valeur"] == (0 if affine else 1),
                f"« {qu.champs[0]['attendu']} » pour {f}", 0)
    valeurs = {}
    if affine:
        poly = sympy.Poly(f, X)
        lus = [sympy.nsimplify(v.replace(",", "."), rational=True)
               for v in qu.champs[1]["attendu"].split(";")]
        qu.controle(lus == [poly.coeff_monomial(X), poly.coeff_monomial(1)],
                    f"« {qu.champs[1]['attendu']} » pour {f}", 1)
        valeurs = dict(zip((A, B), lus))
    else:
        qu.controle(qu.champs[1]["attendu"] == "", "une fonction non affine attend un champ vide", 1)
    verifier_egalites(qu, f, valeurs)


def verifier_258(qu):
    f = fonction_enonce(qu)
    v = balisage_vers_sympy(re.search(r"Calculer f\((.+?)\)", " ".join(qu.enonce)).group(1))
    qu.confirmer(0, f.subs(X, v))
    verifier_egalites(qu, f, {})


def verifier_259(qu):
    f = fonction_enonce(qu)
    ligne = next(t for t in qu.enonce if "x $d" in t)
    image = balisage_vers_sympy(re.search(r"f\(x\) = (.+)$", ligne).group(1))
    solutions = sympy.solve(sympy.Eq(f, image), X)
    qu.controle(len(solutions) == 1, f"{f} = {image} : {solutions}")
    qu.confirmer(0, solutions[0])
    qu.controle(verifier_egalites(qu, f, {}, solutions[0]) >= 3, "solution sans égalités vérifiées")


def points_de_la_solution(qu):
    return [tuple(sympy.Integer(v) for v in m)
            for m in re.findall(r"\((-?\d+)\s*;\s*(-?\d+)\)", " ".join(qu.solution))]


def verifier_263(qu):
    f = fonction_enonce(qu)
    qu.controle(f is not None and sympy.Poly(f, X).degree() == 1, f"fonction {f}")
    points = points_de_la_solution(qu)
    qu.controle(len(set(points)) == 2 and all(f.subs(X, px) == py for px, py in points),
                f"les points {points} ne sont pas deux points de {f}")
    qu.controle(all(-9 <= c <= 9 for p in points for c in p), f"points {points} hors de la grille")
    depart = [qu.figure.get("A"), qu.figure.get("B")]
    qu.controle(not all(p is not None and f.subs(X, p[0]) == p[1] for p in depart),
                "les points partent de leur place")
    verifier_egalites(qu, f, {})
    qu.controle(not qu.champs, "une construction n'a pas de champ")


def verifier_262(qu):
    lignes = [t for t in qu.enonce if "x $d" in t]
    lineaire = balisage_vers_sympy(re.search(r"x \$d (.+)\.$", lignes[0]).group(1))
    affine = balisage_vers_sympy(re.search(r"x \$d (.+)\.$", lignes[1]).group(1))
    b = affine - lineaire
    qu.controle(not b.free_symbols and b != 0 and sympy.Poly(lineaire, X).coeff_monomial(1) == 0
                and lineaire != 0, f"{lineaire} et {affine} ne sont pas associées")
    points = points_de_la_solution(qu)
    qu.controle(len(points) == 2 and lineaire.subs(X, points[0][0]) == points[0][1]
                and points[0][0] != 0 and points[1] == (0, affine.subs(X, 0)),
                f"points {points}")
    verifier_egalites(qu, None, {})


def verifier_264(qu):
    (x1, y1), (x2, y2) = qu.figure["A"], qu.figure["B"]
    f = y1 + (y2 - y1) / (x2 - x1) * (X - x1)
    texte = " ".join(qu.enonce)
    lu = int(re.search(r"Lire l'image de (-?\d+)", texte).group(1))
    image = int(re.search(r"pour image (-?\d+)", texte).group(1))
    qu.confirmer(0, f.subs(X, lu))
    qu.confirmer(1, sympy.solve(sympy.Eq(f, image), X)[0])
    qu.controle(all(abs(v) >= 2 for v in (x1, y1, x2, y2)) and (y2 - y1) != -(x2 - x1),
                "tirage hors de ses conditions")
    verifier_egalites(qu, f, {})


def verifier_265(qu):
    (px, py), (qx, qy), (rx, ry) = qu.figure["P"], qu.figure["Q"], qu.figure["R"]
    pente = (ry - py) / (rx - px)
    qu.controle(px == 0 and qy / qx == pente, "la droite verte n'est pas la linéaire associée")
    qu.confirmer(0, pente)
    qu.confirmer(1, py)
    verifier_egalites(qu, None, {A: qu.attendu(0), B: qu.attendu(1)})


def verifier_267(qu):
    texte = " ".join(qu.enonce)
    a = int(re.search(r"a = (-?\d+)", texte).group(1))
    x1, y1 = (int(v) for v in re.search(r"f\((-?\d+)\) = (-?\d+)", texte).groups())
    x2 = int(re.search(r"calculer f\((-?\d+)\)", texte).group(1))
    f = y1 + a * (X - x1)
    qu.confirmer(0, x2 - x1)
    qu.confirmer(1, f.subs(X, x2) - y1)
    qu.confirmer(2, f.subs(X, x2))
    verifier_egalites(qu, f, {})


def deux_images(qu):
    texte = " ".join(qu.enonce)
    (x1, y1), (x2, y2) = [(int(u), int(v)) for u, v in re.findall(r"f\((-?\d+)\) = (-?\d+)", texte)]
    return x1, y1, x2, y2


def verifier_268(qu):
    x1, y1, x2, y2 = deux_images(qu)
    qu.confirmer(0, x2 - x1)
    qu.confirmer(1, y2 - y1)
    qu.confirmer(2, sympy.Rational(y2 - y1, x2 - x1))
    verifier_egalites(qu, None, {A: qu.attendu(2)})


def verifier_affine_deux_points(qu, x1, y1, x2, y2, avec_b):
    a = sympy.Rational(y2 - y1, x2 - x1)
    qu.confirmer(0, a)
    valeurs = {A: a}
    if avec_b:
        qu.confirmer(1, y1 - a * x1)
        valeurs[B] = y1 - a * x1
    f = a * X + valeurs.get(B, 0) if avec_b else None
    verifier_egalites(qu, f, valeurs)
    phrase = re.search(r"varie de (-?\d+) \( de (-?\d+) à (-?\d+)\).*varie de (-?\d+) \( de "
                       r"(-?\d+) à (-?\d+)\)", " ".join(qu.solution))
    if qu.controle(phrase is not None, "accroissements absents de la solution"):
        dx, u1, u2, dy, v1, v2 = (int(v) for v in phrase.groups())
        qu.controle(dx == u2 - u1 and dy == v2 - v1 and sympy.Rational(dy, dx) == a,
                    f"accroissements {phrase.groups()}")


def verifier_270(qu):
    x1, y1, x2, y2 = deux_images(qu)
    qu.controle(x1 != 0 and x1 < x2 < 9 and -9 < y2 < 9 and y2 != y1, "tirage hors de ses conditions")
    verifier_affine_deux_points(qu, x1, y1, x2, y2, True)


def verifier_graphique(qu, avec_b):
    (x1, y1), (x2, y2) = qu.figure["A"], qu.figure["C"]
    qu.controle(qu.figure["K"] == (x2, y1), "le coin des accroissements n'est pas (x2 ; y1)")
    verifier_affine_deux_points(qu, int(x1), int(y1), int(x2), int(y2), avec_b)


def verifier_brevet(qu, index):
    nombres = [sympy.nsimplify(v.replace(",", "."))
               for v in re.findall(r"(\d+(?:,\d+)?) €", " ".join(qu.enonce))]
    if index == 273:
        f1 = nombres[0] - nombres[1] * X
        f2 = nombres[2] - nombres[3] * X
        x0 = sympy.solve(sympy.Eq(f1, f2), X)[0]
        point = (x0, f1.subs(X, x0))
        qu.controle(points_de_la_solution(qu) == [point], f"le point commun est {point}")
    else:
        f1 = nombres[0] + nombres[1] * X
        f2 = nombres[2] + nombres[3] * X
        x0 = sympy.solve(sympy.Eq(f2, f1 + 1), X)[0]
        lu = re.search(r"pour (\d+) objets vendus, Paul gagne (\d+) €", " ".join(qu.solution))
        qu.controle(lu is not None and (int(lu.group(1)), int(lu.group(2))) == (x0, f2.subs(X, x0)),
                    f"Paul gagne 1 € de plus pour x = {x0}")
    qu.controle(verifier_egalites(qu, None, {}) >= 4, "solution sans égalités vérifiées")
    qu.controle(not qu.champs, "un tracé n'a pas de champ")


def verifier_question(q, verifier):
    """Vérifie la question si elle est d'un exercice de ce module ; rend vrai alors."""
    index = q["index"]
    if index not in INDICES:
        return False
    qu = Question(q, verifier)
    try:
        {245: verifier_245, 256: verifier_256, 257: verifier_257, 258: verifier_258,
         259: verifier_259, 262: verifier_262, 263: verifier_263, 264: verifier_264,
         265: verifier_265, 267: verifier_267, 268: verifier_268, 270: verifier_270,
         269: lambda x: verifier_graphique(x, False), 271: lambda x: verifier_graphique(x, True),
         273: lambda x: verifier_brevet(x, 273), 274: lambda x: verifier_brevet(x, 274)}[index](qu)
    except Exception as err:  # noqa: BLE001
        qu.controle(False, f"vérification impossible ({err!r})")
    qu.fin()
    return True


def main():
    args = verifier_questions.arguments()
    verifier = verifier_questions.verifier
    vus = set()
    for chapitre in args.chapitre or [6]:
        for q in verifier_questions.lire_questions(args.banc, chapitre, args.graines)["questions"]:
            if verifier_question(q, verifier):
                vus.add(q["index"])
    verifier(vus >= INDICES, "chapitre 6", f"exercices sans énoncé : {sorted(INDICES - vus)}")
    return verifier_questions.rapport(len(vus))


if __name__ == "__main__":
    sys.exit(main())
