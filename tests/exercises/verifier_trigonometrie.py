#!/usr/bin/env python3
"""Vérification des questions de trigonométrie (chapitre 9, indices 351 à 398) avec sympy.

Chaque attendu est recalculé à partir de ce que l'élève lit : les données de l'énoncé (côtés,
rapport, angle, longueurs tirées au hasard) et, pour les triangles, la figure (l'angle droit
est au sommet que nomme l'énoncé, chaque sommet nommé par la question est un point visible de
la figure, l'angle dessiné vaut l'angle donné). Une valeur demandée exacte doit l'être (une
fraction, un quotient de racines sous la forme simplifiée) ; une valeur demandée arrondie doit
être l'arrondi au rang demandé de la valeur exacte, recalculée sur les données montrées.
Appelé par verifier_questions.py : `verifier(q, verifier, verifier_forme)` rend faux pour une
question d'un autre exercice (349, une équation, reste au contrôle commun).
"""

import math
import re

import sympy

from ecrituresympy import saisie_vers_sympy

INDICES = set(range(351, 399)) - {363, 370, 377, 388, 391, 396}

NOMBRE = r"\d+(?:,\d+)?"


def nombre(texte):
    return sympy.Rational(texte.replace(",", ".").replace(" ", ""))


def arrondi(x, rang):
    """x arrondi au multiple de 10^-rang le plus proche (x n'est jamais sur une moitié ici)."""
    return round(float(x), rang)


def radians(degres):
    return degres * sympy.pi / 180


def degres(x):
    return float(x) * 180 / math.pi


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.verifier = verifier
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
        self.texte = "  ".join(self.enonce)
        self.points = {p["nom"]: p for p in q.get("figure", [])}

    def faute(self, condition, message):
        return self.verifier(condition, self.ou, message)

    def champ(self, k=0):
        return self.q["champs"][k]

    def egal(self, k, attendu, rang=None):
        """Le champ k attend `attendu` : exact (rang None) ou arrondi au rang donné."""
        f = self.champ(k)
        if rang is None:
            ok = abs(sympy.N(attendu - sympy.nsimplify(f["valeur"], rational=True, tolerance=1e-12))) < 1e-12
            self.faute(ok, f"champ {'abc'[k]} : attendu {f['valeur']}, valeur exacte {attendu}")
            self.faute(f["precision"] <= 1e-9, f"champ {'abc'[k]} : valeur exacte jugée avec la tolérance {f['precision']}")
            if f["attendu"]:
                lu = saisie_vers_sympy(f["attendu"])
                self.faute(sympy.simplify(lu - attendu) == 0, f"champ {'abc'[k]} : « {f['attendu']} » ≠ {attendu}")
        else:
            v = arrondi(sympy.N(attendu, 30), rang)
            self.faute(abs(f["valeur"] - v) < 1e-9,
                       f"champ {'abc'[k]} : attendu {f['valeur']}, arrondi au rang {rang} de {float(sympy.N(attendu))} : {v}")
            # Une valeur arrondie est jugée exactement : une autre écriture (non arrondie) est fausse.
            self.faute(f["precision"] <= 1e-9, f"champ {'abc'[k]} : tolérance {f['precision']}")

    # ---- La figure ----

    def position(self, nom):
        p = self.points.get(nom)
        if not self.faute(p is not None and p["visible"], f"le point {nom} n'est pas dans la figure"):
            return None
        return sympy.Matrix([p["x"], p["y"]])

    def angle_figure(self, sommet, a, b):
        s, pa, pb = self.position(sommet), self.position(a), self.position(b)
        if s is None or pa is None or pb is None:
            return None
        u, v = pa - s, pb - s
        return degres(math.acos(float(u.dot(v) / (u.norm() * v.norm()))))

    def triangle_figure(self, droit, autres, angle=None, valeur=None):
        """L'angle droit est dessiné en `droit` ; l'angle en `angle` vaut `valeur` (degrés)."""
        p, q = autres
        a = self.angle_figure(droit, p, q)
        if a is not None:
            self.faute(abs(a - 90) < 0.01, f"l'angle en {droit} de la figure mesure {a:.2f}°")
        if angle is not None and valeur is not None:
            autre = p if angle == q else q
            a = self.angle_figure(angle, droit, autre)
            if a is not None:
                self.faute(abs(a - valeur) < 0.6, f"l'angle en {angle} de la figure mesure {a:.2f}°, pas {valeur:.2f}°")

    # ---- Les côtés d'un triangle rectangle ----

    @staticmethod
    def cote(nom):
        return "".join(sorted(nom))

    def rapport_de(self, fonction, droit, sommet, troisieme):
        """(numérateur, dénominateur) du rapport de l'angle `sommet` dans le triangle rectangle
        en `droit`."""
        hyp, adj, opp = self.cote(sommet + troisieme), self.cote(sommet + droit), self.cote(droit + troisieme)
        return {"cos": (adj, hyp), "sin": (opp, hyp), "tan": (opp, adj)}[fonction]

    # ---- Les exercices ----

    def definition(self):
        m = re.search(r"(cos|sin|tan) \$3([ABC])\$1 = \.\.\.", self.texte)
        if not self.faute(m is not None, "question de définition introuvable"):
            return
        fonction, sommet = m.groups()
        justes = [c for c in self.q["cases"] if c["juste"]]
        if not self.faute(len(justes) == 1, f"{len(justes)} cases justes dans un choix unique"):
            return
        # Le sommet droit se lit sur la figure.
        droit = None
        for s in "ABC":
            o = [t for t in "ABC" if t != s]
            a = self.angle_figure(s, *o)
            if a is not None and abs(a - 90) < 0.01:
                droit = s
        if not self.faute(droit is not None and droit != sommet, "pas d'angle droit dessiné hors de l'angle demandé"):
            return
        troisieme = next(t for t in "ABC" if t not in (droit, sommet))
        attendu = self.rapport_de(fonction, droit, sommet, troisieme)
        lu = re.fullmatch(r"\$F([A-Z]{2});([A-Z]{2});", justes[0]["texte"])
        self.faute(lu is not None and (self.cote(lu.group(1)), self.cote(lu.group(2))) == attendu,
                   f"case juste « {justes[0]['texte']} », le rapport est {attendu}")
        autres = [c for c in self.q["cases"] if not c["juste"]]
        for c in autres:
            l2 = re.fullmatch(r"\$F([A-Z]{2});([A-Z]{2});", c["texte"])
            self.faute(l2 is None or (self.cote(l2.group(1)), self.cote(l2.group(2))) != attendu,
                       f"la case « {c['texte']} » est aussi juste")

    def donnees_triangle(self):
        m = re.search(r"([A-Z]{3}) est un triangle rectangle en ([A-Z])", self.texte)
        if not self.faute(m is not None, "triangle rectangle introuvable"):
            return None
        longueurs = {self.cote(n): nombre(v) for n, v in re.findall(r"\b([A-Z]{2}) = (" + NOMBRE + ") cm", self.texte)}
        return m.group(1), m.group(2), longueurs

    def rapport_exact(self):
        d = self.donnees_triangle()
        if d is None:
            return
        triangle, droit, longueurs = d
        m = re.search(r"valeur exacte de (cos|sin|tan) \$3([A-Z])\$1", self.texte)
        if not self.faute(m is not None, "rapport demandé introuvable"):
            return
        fonction, sommet = m.groups()
        troisieme = next(t for t in triangle if t not in (droit, sommet))
        hyp, cotes = self.cote(sommet + troisieme), [self.cote(droit + sommet), self.cote(droit + troisieme)]
        self.faute(longueurs[hyp] ** 2 == sum(longueurs[c] ** 2 for c in cotes),
                   f"les longueurs {longueurs} ne font pas un triangle rectangle en {droit}")
        num, den = self.rapport_de(fonction, droit, sommet, troisieme)
        valeur = longueurs[num] / longueurs[den]
        self.egal(0, valeur)
        self.triangle_figure(droit, [t for t in triangle if t != droit], sommet,
                             degres(math.atan(float(longueurs[self.cote(droit + troisieme)] / longueurs[self.cote(droit + sommet)]))))

    def cote_calcule(self):
        d = self.donnees_triangle()
        if d is None:
            return
        triangle, droit, longueurs = d
        m = re.search(r"Calculer ([A-Z]{2}) sachant que (cos|sin|tan) \$3([A-Z])\$1 = (" + NOMBRE + ")", self.texte)
        if not self.faute(m is not None, "question introuvable"):
            return
        demande, fonction, sommet, r = m.group(1), m.group(2), m.group(3), nombre(m.group(4))
        troisieme = next(t for t in triangle if t not in (droit, sommet))
        num, den = self.rapport_de(fonction, droit, sommet, troisieme)
        if not self.faute(len(longueurs) == 1, f"une seule longueur donnée attendue : {longueurs}"):
            return
        donne, l = next(iter(longueurs.items()))
        self.faute({donne, self.cote(demande)} == {num, den},
                   f"{donne} donné et {demande} demandé ne sont pas les côtés de {fonction} {sommet}")
        valeur = l * r if donne == den else l / r
        self.egal(0, valeur)
        fini = sympy.Rational(valeur).q
        while fini % 2 == 0:
            fini //= 2
        while fini % 5 == 0:
            fini //= 5
        if fini != 1:
            self.faute("valeur exacte" in self.texte, f"{valeur} sans écriture décimale : l'énoncé doit demander la valeur exacte")
        angle = degres({"cos": math.acos, "sin": math.asin, "tan": math.atan}[fonction](float(r)))
        self.triangle_figure(droit, [t for t in triangle if t != droit], sommet, angle)

    def lecture(self):
        f = self.champ()
        m = re.search(r"de (cos|sin|tan) (\d+)°\.", self.texte)
        if m:
            fonction, angle = m.group(1), int(m.group(2))
            vrai = float(sympy.N({"cos": sympy.cos, "sin": sympy.sin, "tan": sympy.tan}[fonction](radians(angle))))
            bas, haut = f["valeur"] - f["precision"], f["valeur"] + f["precision"]
            self.faute(bas <= vrai <= haut, f"{fonction} {angle}° = {vrai:.4f} hors de [{bas} ; {haut}]")
            self.faute(abs(f["precision"] - 0.025) < 1e-5, f"tolérance {f['precision']}")
            u = f["valeur"] - 0.025
            self.faute(abs(u * 20 - round(u * 20)) < 1e-9, f"la case ne commence pas sur le quadrillage : {u}")
            s = re.search(r"entre (" + NOMBRE + r") et (" + NOMBRE + r")\.", " ".join(self.solution))
            self.faute(s is not None and float(nombre(s.group(1))) <= vrai <= float(nombre(s.group(2)))
                       and abs(float(nombre(s.group(2)) - nombre(s.group(1))) - 0.05) < 1e-9,
                       f"la solution ne donne pas la case de {vrai:.4f}")
            return
        m = re.search(r"dont (?:le|la) (cosinus|sinus|tangente) est (" + NOMBRE + r")\.", self.texte)
        if not self.faute(m is not None, "lecture demandée introuvable"):
            return
        fonction, v = m.group(1), float(nombre(m.group(2)))
        vrai = degres({"cosinus": math.acos, "sinus": math.asin, "tangente": math.atan}[fonction](v))
        self.faute(abs(f["valeur"] - round(vrai)) < 1e-9, f"angle {vrai:.2f}° attendu {f['valeur']}")
        self.faute(abs(f["precision"] - 1.8) < 1e-9, f"tolérance {f['precision']}")

    def calculatrice(self):
        m = re.search(r"à 0,001 de (cos|sin|tan) (\d+)°\.", self.texte)
        if m:
            fonction, a = m.group(1), int(m.group(2))
            self.faute(5 <= a <= (56 if fonction == "tan" else 85), f"angle tiré {a}")
            self.egal(0, {"cos": sympy.cos, "sin": sympy.sin, "tan": sympy.tan}[fonction](radians(a)), 3)
            return
        m = re.search(r"à 0,01° de l'angle dont (?:le|la) (cosinus|sinus|tangente) est\s+\$F(\d+);(\d+);", self.texte)
        if not self.faute(m is not None, "calcul demandé introuvable"):
            return
        fonction, n, d = m.group(1), int(m.group(2)), int(m.group(3))
        self.faute(math.gcd(n, d) == 1 and 11 <= n <= 29 and n < d <= n + 70, f"fraction tirée {n}/{d}")
        x = sympy.Rational(n, d)
        angle = {"cosinus": sympy.acos, "sinus": sympy.asin, "tangente": sympy.atan}[fonction](x) * 180 / sympy.pi
        self.egal(0, angle, 2)

    def calcul_base(self):
        texte = self.texte
        longueurs = {self.cote(n): nombre(v) for n, v in re.findall(r"\b([A-Z]{2}) = (" + NOMBRE + ") cm", texte)}
        angle = re.search(r"\$3B\$1 = (\d+)°", texte)
        demande = re.search(r"Calculer (\$3C\$1|[A-Z]{2}) \$LPtroncarr;arrondi; à 0,(1°|01 cm)", texte)
        if not self.faute(demande is not None and "triangle rectangle en A" in texte, "calcul introuvable"):
            return
        hyp, adjB, oppB = "BC", "AB", "AC"
        if demande.group(1) == "$3C$1":
            # L'angle C recalculé sur les deux longueurs montrées.
            self.faute(len(longueurs) == 2, f"deux longueurs attendues : {longueurs}")
            if hyp in longueurs and "AC" in longueurs:
                c = sympy.acos(longueurs["AC"] / longueurs[hyp])
            elif hyp in longueurs and "AB" in longueurs:
                c = sympy.asin(longueurs["AB"] / longueurs[hyp])
            else:
                c = sympy.atan(longueurs["AB"] / longueurs["AC"])
            c = c * 180 / sympy.pi
            self.faute(float(c) < 41 or float(c) > 49, f"angle {float(c)} entre 41° et 49°")
            self.egal(0, c, 1)
            self.triangle_figure("A", ["B", "C"], None)
            return
        if not self.faute(angle is not None and len(longueurs) == 1, "angle ou longueur introuvable"):
            return
        b = int(angle.group(1))
        self.faute(15 <= b <= 75 and not 40 < b < 50, f"angle tiré {b}")
        donne, l = next(iter(longueurs.items()))
        self.faute(5 <= l <= 15, f"longueur tirée {l}")
        B = radians(b)
        if donne == hyp:
            cotes = {hyp: l, adjB: l * sympy.cos(B), oppB: l * sympy.sin(B)}
        elif donne == adjB:
            cotes = {hyp: l / sympy.cos(B), adjB: l, oppB: l * sympy.tan(B)}
        else:
            cotes = {hyp: l / sympy.sin(B), adjB: l / sympy.tan(B), oppB: l}
        self.egal(0, cotes[self.cote(demande.group(1))], 2)
        self.triangle_figure("A", ["B", "C"], None)

    def formules(self):
        m = re.search(r"On sait que (cos|sin) x = \$F(\d+);(\d+);", self.texte)
        if not self.faute(m is not None, "rapport donné introuvable"):
            return
        fonction, c, h = m.group(1), int(m.group(2)), int(m.group(3))
        self.faute(math.gcd(c, h) == 1 and 11 <= c <= 19 and c + 12 <= h <= c + 40, f"tirage {c}/{h}")
        x = sympy.Symbol("x")
        donne = sympy.Rational(c, h)
        autre = sympy.sqrt(1 - donne ** 2)
        sinus, cosinus = (autre, donne) if fonction == "cos" else (donne, autre)
        for k, attendu in enumerate([autre, sinus / cosinus]):
            f = self.champ(k)
            lu = saisie_vers_sympy(f["attendu"])
            self.faute(sympy.simplify(lu - attendu) == 0, f"champ {'abc'[k]} : « {f['attendu']} » ≠ {attendu}")
            self.forme_simplifiee(k, f["attendu"])
        del x

    def forme_simplifiee(self, k, attendu):
        """Une valeur exacte écrite « q rac(m) / d » ou « n / d » : m > 1 sans facteur carré, pas
        de racine au dénominateur, fraction irréductible."""
        m = re.fullmatch(r"(\d*)rac\((\d+)\)/(\d+)", attendu)
        if m:
            q, radicande, d = int(m.group(1) or 1), int(m.group(2)), int(m.group(3))
            carre = any(e >= 2 for e in sympy.factorint(radicande).values())
            self.faute(radicande > 1 and not carre, f"champ {'abc'[k]} : rac({radicande}) se simplifie")
            self.faute(math.gcd(q, d) == 1 and d > 1, f"champ {'abc'[k]} : « {attendu} » se simplifie")
            return
        m = re.fullmatch(r"(\d+)/(\d+)", attendu)
        self.faute(m is not None and math.gcd(int(m.group(1)), int(m.group(2))) == 1 and int(m.group(2)) > 1,
                   f"champ {'abc'[k]} : « {attendu} » n'est pas sous la forme simplifiée")

    def probleme(self):
        index = self.q["index"]
        t = self.texte
        n = [nombre(v) for v in re.findall(NOMBRE, t)]
        if index == 392:
            l, a = nombre(re.search(r"de (\d+) m", t).group(1)) * 100, int(re.search(r"(\d+)°", t).group(1))
            self.egal(0, l * sympy.sin(radians(a)), 0)
            self.triangle_figure("H", ["A", "B"], "B", a)
        elif index == 393:
            l, a = nombre(re.search(r"(\d+) m du carrefour", t).group(1)), int(re.search(r"de (\d+)°", t).group(1))
            self.egal(0, l * sympy.tan(radians(a)), 0)
            self.triangle_figure("C", ["K", "V"], "V", a)
        elif index == 394:
            obtus, bd = int(re.search(r"mesurent (\d+)°", t).group(1)), nombre(re.search(r"\[BD\] mesure (\d+) cm", t).group(1))
            self.egal(0, bd * sympy.tan(radians(sympy.Rational(obtus, 2))), 1)
            a = self.angle_figure("B", "A", "C")
            if a is not None:
                self.faute(abs(a - obtus) < 0.6, f"l'angle ABC de la figure mesure {a:.1f}°")
        elif index == 395:
            m = re.search(r"AB = (\d+) cm, BC = (\d+) cm et AE = (\d+) cm", t)
            a, b, c = (int(v) for v in m.groups())
            self.egal(0, sympy.atan(sympy.Rational(c, b)) * 180 / sympy.pi, 1)
            self.egal(1, sympy.sqrt(b * b + c * c), 1)
            self.egal(2, sympy.atan(sympy.Rational(b, a)) * 180 / sympy.pi, 1)
            for p in "ABCDEFGH":
                self.position(p)
        elif index == 397:
            ad, de = nombre(re.search(r"AD = (\d+) cm", t).group(1)), nombre(re.search(r"DE = (\d+) cm", t).group(1))
            self.egal(0, ad / de)
            self.egal(1, sympy.atan(ad / de) * 180 / sympy.pi, 1)
            self.egal(2, sympy.atan((de / 2) / ad) * 180 / sympy.pi, 1)
            self.triangle_figure("D", ["A", "E"], "E", degres(math.atan(float(ad / de))))
            self.position("I")
        elif index == 398:
            ab, bc, am = (nombre(re.search(rf"{n} = (\d+) cm", t).group(1)) for n in ("AB", "BC", "AM"))
            self.egal(0, sympy.atan(ab / bc) * 180 / sympy.pi, 0)
            self.egal(1, bc * am / ab)
            self.egal(2, sympy.atan((ab - am) / bc) * 180 / sympy.pi, 0)
            self.triangle_figure("B", ["A", "C"], "C", degres(math.atan(float(ab / bc))))
            for p in "MN":
                self.position(p)
        del n


def verifier(q, verifier, verifier_forme):
    """Vérifie la question si elle est de trigonométrie ; faux sinon."""
    index = q["index"]
    if index not in INDICES:
        return False
    question = Question(q, verifier)
    question.verifier_forme = verifier_forme
    try:
        if index in (351, 355, 359):
            question.definition()
        elif index in (352, 356, 360):
            question.rapport_exact()
        elif 353 <= index <= 362:
            question.cote_calcule()
        elif 364 <= index <= 369:
            question.lecture()
        elif 371 <= index <= 376:
            question.calculatrice()
        elif 378 <= index <= 387:
            question.calcul_base()
        elif index in (389, 390):
            question.formules()
        else:
            question.probleme()
    except (AttributeError, KeyError, ValueError, TypeError, StopIteration) as err:
        question.faute(False, f"texte illisible ({err!r})")
    return True
