#!/usr/bin/env python3
"""Vérification des questions du chapitre 13 (coordonnées et distances, indices 520 à 552)
avec sympy.

Chaque attendu est recalculé à partir de ce que l'élève lit : les points de l'énoncé
« A(-3 ; 1) », les points fixes de la figure et les places cachées des points à déplacer
(« A0 »…). Coordonnées de vecteurs, images par translation ou symétrie centrale, milieux,
quatrième sommet, distances exactes (« rac(n) » ou un entier), périmètre arrondi, nature d'un
triangle, nom d'un parallélogramme ; pour 548 et 549, les trois longueurs attendues forment un
triangle rectangle non isocèle dont l'aire, l'angle et le rayon sont ceux attendus. Les lignes
de la solution sont relues : chaque point « X(a ; b) », chaque vecteur « $5XY$1 (a ; b) »
dont les extrémités sont connues, et chaque chaîne « XY² = … = n » (toutes ses égalités).
Appelé par verifier_questions.py : `verifier_question(q, verifier)` rend faux pour une
question d'un autre chapitre.
"""

import math
import re

import sympy

INDICES = set(range(520, 553))

NOMBRE = r"-?\d+(?:,\d+)?"
POINT = re.compile(rf"\b([A-Z])\s?\(({NOMBRE}) ; ({NOMBRE})\)")
VECTEUR = re.compile(rf"\$5([A-Z]{{2}})\$1 \(({NOMBRE}) ; ({NOMBRE})\)")
# « AB² = (4 - 1)² + (2 -(-2))² = 9 + 16 = 25 » : un morceau de ligne (entre trois espaces,
# une virgule ou un deux-points) qui commence par le carré d'une longueur et ne contient
# qu'un calcul.
MORCEAUX = re.compile(r"\s{3,}|, | : ")
CARRE = re.compile(r"(?:[a-z0-9]\.\s+)?([A-Z]{2})² = ([-\d\s()+*²,=]+)")


def nombre(texte):
    return sympy.Rational(texte.replace(",", ".").replace(" ", ""))


def couple(texte):
    x, y = texte.split(";")
    return (nombre(x), nombre(y))


def longueur(texte):
    return sympy.nsimplify(sympy.sympify(texte.replace("rac", "sqrt").replace(",", ".")))


def calcul(texte):
    return sympy.sympify(texte.replace("²", "**2").replace(",", ".").replace(":", "/"))


def moins(p, q):
    return (p[0] - q[0], p[1] - q[1])


def plus(p, q):
    return (p[0] + q[0], p[1] + q[1])


def milieu(p, q):
    return ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)


def carre(p, q):
    v = moins(q, p)
    return v[0] ** 2 + v[1] ** 2


def parallelogramme(nom, pts):
    """ABCD est un parallélogramme : $5AB$1 = $5DC$1, les quatre points non alignés."""
    a, b, c, d = (pts[n] for n in nom)
    ab = moins(b, a)
    ad = moins(d, a)
    return moins(b, a) == moins(c, d) and ab[0] * ad[1] - ab[1] * ad[0] != 0


def ordres(nom):
    """Les huit façons de nommer un quadrilatère."""
    tours = [nom[k:] + nom[:k] for k in range(4)]
    return set(tours) | {t[::-1] for t in tours}


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.verifier = verifier
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])
                       if not e["texte"].startswith(("Séparer", "Réponse"))]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
        self.points = {}
        for texte in self.enonce:
            for nom, x, y in POINT.findall(texte):
                self.points[nom] = (nombre(x), nombre(y))
        for p in q.get("figure", []):
            x, y = sympy.Rational(round(p["x"] * 2), 2), sympy.Rational(round(p["y"] * 2), 2)
            if len(p["nom"]) == 2 and p["nom"][1] == "0" and not p["visible"]:
                self.points[p["nom"][0]] = (x, y)
            elif len(p["nom"]) == 1 and not p["mobile"] and p["visible"]:
                self.points.setdefault(p["nom"], (x, y))
        self.points.setdefault("O", (0, 0))
        self.points.setdefault("J", (0, 1))

    def faute(self, condition, message):
        return self.verifier(condition, self.ou, message)

    def attendu(self, k):
        return self.q["champs"][k]["attendu"]

    def champ_point(self, k, p, nom=None):
        if self.faute(re.fullmatch(rf"{NOMBRE};{NOMBRE}", self.attendu(k)) is not None,
                      f"champ {k + 1} : « {self.attendu(k)} » n'est pas un couple x;y"):
            self.faute(couple(self.attendu(k)) == tuple(p),
                       f"champ {k + 1} : « {self.attendu(k)} » au lieu de {p}")
        if nom:
            self.points[nom] = tuple(p)

    def champ_longueur(self, k, carre_attendu):
        texte = self.attendu(k)
        r = sympy.sqrt(carre_attendu)
        self.faute(longueur(texte) == r, f"champ {k + 1} : « {texte} » ne vaut pas {r}")
        # Une longueur entière s'écrit en entier, les autres « rac(n) ».
        ecrit = str(r) if r.is_integer else f"rac({carre_attendu})"
        self.faute(texte == ecrit, f"champ {k + 1} : « {texte} » au lieu de « {ecrit} »")

    def champ_liste_longueurs(self, k, carres):
        valeurs = self.attendu(k).split(";")
        if not self.faute(len(valeurs) == len(carres), f"champ {k + 1} : {len(valeurs)} longueurs"):
            return
        for v, c in zip(valeurs, carres):
            r = sympy.sqrt(c)
            self.faute(longueur(v) == r, f"champ {k + 1} : « {v} » ne vaut pas {r}")

    def champ_quadrilatere(self, k):
        noms = self.attendu(k).split()
        self.faute(set(noms) == ordres(noms[0]), f"champ {k + 1} : les noms acceptés {noms}")
        self.faute(parallelogramme(noms[0], self.points), f"{noms[0]} n'est pas un parallélogramme")

    def relire_solution(self):
        for ligne in self.solution:
            for nom, x, y in POINT.findall(ligne):
                if nom in self.points:
                    self.faute((nombre(x), nombre(y)) == self.points[nom],
                               f"« {ligne} » : {nom} est {self.points[nom]}")
            for nom, x, y in VECTEUR.findall(ligne):
                if nom[0] in self.points and nom[1] in self.points:
                    v = moins(self.points[nom[1]], self.points[nom[0]])
                    self.faute((nombre(x), nombre(y)) == v, f"« {ligne} » : $5{nom}$1 vaut {v}")
            for morceau in MORCEAUX.split(ligne):
                m = CARRE.fullmatch(morceau.strip())
                if m is None:
                    continue
                nom, chaine = m.groups()
                membres = [calcul(x) for x in chaine.split(" = ")]
                self.faute(all(sympy.simplify(x - membres[0]) == 0 for x in membres),
                           f"« {nom}² = {chaine} » : des membres diffèrent")
                if nom[0] in self.points and nom[1] in self.points:
                    c = carre(self.points[nom[0]], self.points[nom[1]])
                    self.faute(membres[-1] == c, f"« {nom}² = {chaine} » : {nom}² vaut {c}")


def verifier_question(q, verifier):
    """Vérifie la question si elle est du chapitre 13 ; faux sinon."""
    if q["index"] not in INDICES:
        return False
    v = Question(q, verifier)
    p = v.points
    i = q["index"]
    try:
        if i == 522:
            v.champ_point(0, p["A"])
        elif i == 523:
            m = POINT.search(" ".join(v.enonce).replace("soient (", "soient A("))
            v.faute(m is not None and (nombre(m.group(2)), nombre(m.group(3))) == p["A"],
                    f"la place de A {p['A']} n'est pas celle de l'énoncé")
        elif i in (528, 529):
            m = re.search(rf"coordonnées \(({NOMBRE}) ; ({NOMBRE})\)", " ".join(v.enonce))
            v.faute(m is not None and moins(p["B"], p["A"]) == (nombre(m.group(1)), nombre(m.group(2))),
                    f"$5AB$1 = {moins(p['B'], p['A'])} n'est pas le vecteur de l'énoncé")
        elif i == 524:
            v.faute(calcul(v.enonce[-1]) == longueur(v.attendu(0)),
                    f"« {v.enonce[-1]} » ne vaut pas {v.attendu(0)}")
        elif i in (526, 527, 531):
            v.champ_point(0, moins(p["B"], p["A"]))
        elif i == 532:
            v.champ_point(0, moins(p["B"], p["A"]))
            v.champ_point(1, moins(p["C"], p["B"]))
            v.champ_point(2, moins(p["A"], p["C"]))
        elif i == 533:
            v.champ_point(0, moins(p["B"], p["A"]))
            v.champ_point(1, moins(p["D"], p["C"]))
            v.champ_quadrilatere(2)
        elif i == 534:
            v.champ_point(0, plus(p["B"], moins(p["C"], p["A"])), "D")
        elif i == 535:
            v.champ_point(0, moins(p["B"], p["A"]))
            v.champ_point(1, moins(plus(p["B"], p["B"]), p["A"]), "C")
        elif i == 536:
            v.champ_point(0, plus(p["A"], moins(p["C"], p["B"])), "D")
        elif i == 537:
            v.champ_point(0, moins(p["C"], moins(p["B"], p["A"])), "D")
        elif i == 539:
            v.champ_point(0, milieu(p["A"], p["B"]), "I")
        elif i == 540:
            v.champ_point(0, moins(plus(p["B"], p["B"]), p["A"]), "C")
        elif i == 541:
            v.champ_point(0, milieu(p["A"], p["B"]), "I")
            v.champ_point(1, milieu(p["C"], p["D"]), "J")
            v.champ_quadrilatere(2)
        elif i == 543:
            v.champ_point(0, moins(p["B"], p["A"]))
            v.champ_longueur(1, carre(p["A"], p["B"]))
        elif i == 544:
            v.champ_longueur(0, carre(p["A"], p["B"]))
        elif i in (545, 546):
            carres = [carre(p["A"], p["B"]), carre(p["B"], p["C"]), carre(p["A"], p["C"])]
            v.champ_liste_longueurs(0, carres)
            if i == 545:
                perimetre = sum(sympy.sqrt(c) for c in carres)
                v.faute(abs(q["champs"][1]["valeur"] - round(float(perimetre), 1)) < 1e-9,
                        f"périmètre {q['champs'][1]['valeur']} au lieu de {float(perimetre):.4f} arrondi")
            else:
                isocele = len(set(carres)) < 3
                s = sorted(carres)
                rectangle = s[2] == s[0] + s[1]
                v.faute(v.attendu(1) == ("O" if isocele else "N"), "isocèle ?")
                v.faute(v.attendu(2) == ("O" if rectangle else "N"), "rectangle ?")
        elif i in (548, 549):
            ab, ac, bc = (longueur(x) ** 2 for x in v.attendu(0).split(";"))
            v.faute(bc == ab + ac and ab != ac, f"{v.attendu(0)} : pas rectangle en A non isocèle")
            if i == 548:
                aire = float(sympy.sqrt(ab * ac) / 2)
                v.faute(abs(q["champs"][1]["valeur"] - aire) < 1e-9, f"aire {aire}")
                angle = round(math.degrees(math.acos(math.sqrt(ab / bc))))
                v.faute(abs(q["champs"][2]["valeur"] - angle) < 1e-9, f"angle {angle}")
            else:
                v.faute(longueur(v.attendu(2)) == sympy.sqrt(bc) / 2, "rayon")
        elif i == 551:
            v.faute(p["C"] == plus(p["O"], moins(p["B"], p["A"])), "C image de O")
            v.faute(p["D"] == plus(p["J"], plus(moins(p["A"], p["J"]), moins(p["B"], p["J"]))), "D")
            v.champ_longueur(0, carre(p["A"], p["B"]))
        elif i == 552:
            v.faute(moins(p["C"], p["B"]) == (5, 2), "$5BC$1 (5 ; 2)")
            v.faute(p["D"] == plus(p["A"], moins(p["C"], p["B"])), "D image de A")
            v.champ_point(0, moins(p["B"], p["A"]))
            v.champ_longueur(1, carre(p["A"], p["B"]))
        else:
            v.faute(False, "exercice inattendu")
    except KeyError as e:
        v.faute(False, f"point {e} introuvable dans l'énoncé ou la figure")
    v.relire_solution()
    return True
