#!/usr/bin/env python3
"""Vérification des placements du chapitre 12 (vecteurs, symétries, translations) et de leurs
secondes entrées du chapitre 14, avec sympy.

La place juste de chaque point bleu est recalculée à partir de ce que l'élève lit : les
égalités de vecteurs, les milieux, les images par une symétrie ou une translation que
l'énoncé écrit, résolues comme un système linéaire sur les coordonnées des points visibles de
la figure ; pour les exercices d'images, la droite, le centre ou la translation de la consigne ;
pour les figures « à rendre possibles », une recherche sur tout le quadrillage de chaque place
qui rend la transformation possible (elle doit être unique). La place trouvée doit être un
nœud du quadrillage, un point construit caché de la figure, et différente de la place de départ
du point. Appelé par verifier_questions.py : `verifier_question(q, verifier)` rend faux pour une
question d'un autre exercice.
"""

import itertools
import re

import sympy

PREMIERE = {558: 474, 561: 477, 564: 480, 569: 486, 570: 487}
IMAGES = {474: 9, 477: 9, 480: 9}
CHASLES = 504
PARALLELOGRAMME = 482
EXISTENCE = 484
IMAGES_TRIANGLE = {485, 518}
PROBLEME = 515
COMPOSEES = 497
TROUVER = {475: "axe", 478: "centre", 481: "translation"}
PREMIERE.update({559: 475, 562: 478, 565: 481, 567: 484, 568: 485})
PLACEMENTS = {486, 487, 490, 491, 493, 494, 495, 499, 500, 501, 502, 503, 507, 508, 509, 510,
              511, 512, 513, 516, 519}

VECTEUR = r"\$5([A-Z]'?)([A-Z]'?)\$1"


def coordonnees(p):
    return sympy.Matrix([sympy.nsimplify(round(p["x"], 9)), sympy.nsimplify(round(p["y"], 9))])


class Systeme:
    """Les inconnues sont les points absents de la figure (ou que l'élève déplace)."""

    def __init__(self, connus):
        self.connus = connus
        self.inconnus = {}
        self.equations = []

    def point(self, nom):
        if nom in self.connus:
            return self.connus[nom]
        if nom not in self.inconnus:
            self.inconnus[nom] = sympy.Matrix(sympy.symbols(f"{nom}x {nom}y"))
        return self.inconnus[nom]

    def egal(self, u, v):
        self.equations.extend(list(u - v))

    def vecteur(self, a, b):
        return self.point(b) - self.point(a)

    def image(self, transformation, m, n):
        """n est l'image de m par la transformation écrite."""
        t = re.match(r"la symétrie d'axe \(([A-Z])([A-Z])\)", transformation)
        if t:
            a, b = self.point(t.group(1)), self.point(t.group(2))
            u = (b - a) / sympy.sqrt((b - a).dot(b - a))
            mm = self.point(m) - a
            reflet = 2 * u.dot(mm) * u - mm
            self.egal(self.point(n), a + reflet)
            return
        t = re.match(r"la symétrie de centre ([A-Z])", transformation)
        if t:
            self.egal(self.point(m) + self.point(n), 2 * self.point(t.group(1)))
            return
        t = re.match(r"la translation de vecteur " + VECTEUR, transformation)
        if t:
            self.egal(self.vecteur(m, n), self.vecteur(t.group(1), t.group(2)))
            return
        raise ValueError(f"transformation illisible « {transformation} »")

    def resoudre(self, nom):
        symboles = [s for v in self.inconnus.values() for s in v]
        solutions = sympy.linsolve(self.equations, symboles)
        if not solutions:
            return None
        (solution,) = solutions
        valeurs = dict(zip(symboles, solution))
        resultat = self.inconnus[nom].subs(valeurs)
        if resultat.free_symbols:
            return None
        return resultat


def lire_enonce(texte, s):
    """Les égalités de vecteurs, les milieux et les images que l'énoncé écrit."""
    texte = re.sub(r"\s+", " ", texte)
    for m in re.finditer(VECTEUR + r"((?:\s*[=+]\s*" + VECTEUR[:-1] + r"1)+)", texte):
        membres = re.split(r"\s*=\s*", m.group(0))
        if len(membres) != 2:
            continue
        sommes = []
        for membre in membres:
            total = sympy.zeros(2, 1)
            for a, b in re.findall(VECTEUR, membre):
                total += s.vecteur(a, b)
            sommes.append(total)
        s.egal(sommes[0], sommes[1])
    for m in re.finditer(r"([A-Z]) est le milieu de \[([A-Z])([A-Z])\]", texte):
        s.egal(2 * s.point(m.group(1)), s.point(m.group(2)) + s.point(m.group(3)))
    for m in re.finditer(r"Placer (?:le point )?([A-Z]) au milieu de \[([A-Z])([A-Z])\]", texte):
        s.egal(2 * s.point(m.group(1)), s.point(m.group(2)) + s.point(m.group(3)))
    transformation = r"(la (?:symétrie d'axe \([A-Z]{2}\)|symétrie de centre [A-Z]|translation de vecteur \$5[A-Z]{2}\$1))"
    for m in re.finditer(r"([A-Z]) pour qu'il soit l'image de ([A-Z]) par " + transformation, texte):
        s.image(m.group(3), m.group(2), m.group(1))
    for m in re.finditer(r"point ([A-Z]) de façon qu'il soit l'image de ([A-Z]) par " + transformation, texte):
        s.image(m.group(3), m.group(2), m.group(1))
    for m in re.finditer(r"point ([A-Z]) de façon que ([A-Z]) soit l'image de ([A-Z]) par " + transformation, texte):
        s.image(m.group(4), m.group(3), m.group(2))
    for m in re.finditer(r"point ([A-Z]) image de ([A-Z]) par " + transformation + r",?\s+puis le point ([A-Z]) image de ([A-Z]) par " + transformation, texte):
        s.image(m.group(3), m.group(2), m.group(1))
        s.image(m.group(6), m.group(5), m.group(4))
    # Composées « T1 suivie de T2 » : de M à P par un intermédiaire inconnu.
    m = re.search(r"(?:point ([A-Z]) image de ([A-Z])|point ([A-Z]) qui a pour image ([A-Z])|que ([A-Z]) ait pour image ([A-Z])) par " + transformation + r"\s+suivie de " + transformation, texte)
    if m:
        if m.group(1):
            depart, arrivee = m.group(2), m.group(1)
        elif m.group(3):
            depart, arrivee = m.group(3), m.group(4)
        else:
            depart, arrivee = m.group(5), m.group(6)
        s.image(m.group(7), depart, "Z")
        s.image(m.group(8), "Z", arrivee)


def verifier_placement(q, verifier, ou, points, attendus, bornes):
    caches = [coordonnees(p) for p in q["figure"] if not p["visible"]]
    for nom, place in attendus.items():
        depart = coordonnees(points[nom])
        verifier(place is not None, ou, f"la place de {nom} ne se déduit pas de l'énoncé")
        if place is None:
            continue
        verifier(all(c.is_integer and abs(c) <= bornes for c in place), ou,
                 f"{nom} doit aller en {tuple(place)}, hors des nœuds du quadrillage")
        verifier(any(place == c for c in caches), ou,
                 f"aucun point construit caché en {tuple(place)}, la place de {nom}")
        verifier(place != depart, ou, f"{nom} est déjà à sa place au départ")


def places_possibles(bornes, condition):
    return [sympy.Matrix([x, y]) for x in range(-bornes, bornes + 1) for y in range(-bornes, bornes + 1)
            if condition(sympy.Matrix([x, y]))]


def translates(source, image):
    """Une translation transforme la liste de points source en l'ensemble image."""
    return any(len({tuple(b - a) for a, b in zip(source, p)}) == 1 for p in itertools.permutations(image))


def symetriques_centre(source, image):
    return any(len({tuple(b + a) for a, b in zip(source, p)}) == 1 for p in itertools.permutations(image))


def mediatrice(a, b):
    u = b - a
    c = (b.dot(b) - a.dot(a)) / 2
    g = sympy.gcd(sympy.gcd(u[0], u[1]), c) or 1
    forme = (u[0] / g, u[1] / g, c / g)
    return forme if (forme[0], forme[1]) > (0, 0) else tuple(-x for x in forme)


def symetriques_axe(source, image):
    for p in itertools.permutations(image):
        if any(a == b for a, b in zip(source, p)):
            continue
        if len({mediatrice(a, b) for a, b in zip(source, p)}) == 1:
            return True
    return False


def verifier_question(q, verifier):
    index = PREMIERE.get(q["index"], q["index"])
    if (index not in IMAGES and index not in PLACEMENTS and index not in IMAGES_TRIANGLE
            and index not in TROUVER and index not in (COMPOSEES, 489, CHASLES, PARALLELOGRAMME, EXISTENCE, PROBLEME)):
        return False
    ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
    enonce = "  ".join(e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"]))
    if index == COMPOSEES:
        points = {p["nom"]: p for p in q["figure"]}
        v = {n: coordonnees(points[n]) for n in "ABCDERST"}
        ab, cd = v["B"] - v["A"], v["D"] - v["C"]
        attendus = {n + "1": v[n] + ab for n in "RST"}
        attendus.update({n + "2": v[n] + ab + cd for n in "RST"})
        verifier_placement(q, verifier, ou, points, attendus, 7)
        a, b = q["champs"][0]["attendu"]
        verifier(v[b] - v[a] == ab + cd, ou + " champ a", f"$5{a}{b}$1 n'est pas $5AB$1 + $5CD$1")
        autres = [x + y for x in "ABCDE" for y in "ABCDE" if x != y and v[y] - v[x] == ab + cd]
        verifier(autres == [a + b], ou + " champ a", f"vecteurs qui conviennent : {autres}")
        return True
    if index in TROUVER:
        # La case juste dit si la transformation existe, recherchée sur les sommets.
        points = {p["nom"]: coordonnees(p) for p in q["figure"]}
        verte = [points[n] for n in "ABC"]
        rouge = [points[n] for n in "DEF"]
        test = {"axe": symetriques_axe, "centre": symetriques_centre, "translation": translates}[TROUVER[index]]
        justes = [k["texte"] for k in q["cases"] if k["juste"]]
        verifier(justes == (["Oui"] if test(verte, rouge) else ["Non"]), ou,
                 f"case juste {justes} alors que la transformation {'existe' if test(verte, rouge) else 'n’existe pas'}")
        return True
    if index == EXISTENCE:
        points = {p["nom"]: coordonnees(p) for p in q["figure"]}
        verte = [points[n] for n in "ABC"]
        rouge = [points[n] for n in "DEF"]
        reponses = [symetriques_axe(verte, rouge), symetriques_centre(verte, rouge), translates(verte, rouge)]
        for k, (champ, oui) in enumerate(zip(q["champs"], reponses)):
            verifier(champ["attendu"] == ("O" if oui else "N"), ou + f" champ {'abc'[k]}",
                     f"« {champ['attendu']} » alors que la transformation {'existe' if oui else 'n’existe pas'}")
        return True
    if index in IMAGES_TRIANGLE:
        texte = re.sub(r"\s+", " ", enonce)
        triangle = re.search(r"l'image du triangle ([A-Z]{3})", texte).group(1)
        transformations = re.findall(r"[abc]\. (la (?:symétrie d'axe \([A-Z]{2}\)|symétrie de centre [A-Z]|translation de vecteur \$5[A-Z]{2}\$1))", texte)
        points = {p["nom"]: coordonnees(p) for p in q["figure"]}
        verifier(len(transformations) == 3, ou, "trois transformations attendues")
        for k, (champ, t) in enumerate(zip(q["champs"], transformations)):
            s = Systeme(dict(points))
            noms = []
            for sommet in triangle:
                s.image(t, sommet, "Z")
                place = s.resoudre("Z")
                s.inconnus.clear()
                s.equations.clear()
                noms.append(next((n for n, v in points.items() if v == place), "?"))
            verifier(sorted(champ["attendu"]) == sorted(noms), ou + f" champ {'abc'[k]}",
                     f"« {champ['attendu']} » au lieu de {''.join(noms)} ({t})")
        return True
    if index == PROBLEME:
        texte = re.sub(r"\s+", " ", enonce)
        longueurs = {m.group(1): sympy.Rational(m.group(2).replace(",", ".")) for m in re.finditer(r"([A-Z]{2}) = (\d+(?:,\d+)?) cm", texte)}
        bc, ba, ac = longueurs["BC"], longueurs["BA"], longueurs["AC"]
        b, cc = sympy.Matrix([0, 0]), sympy.Matrix([bc, 0])
        x = (ba**2 - ac**2 + bc**2) / (2 * bc)
        a = sympy.Matrix([x, sympy.sqrt(ba**2 - x**2)])
        d = a + cc - b
        e = 2 * cc - a
        f = cc + cc - b
        norme = lambda v: sympy.sqrt(v.dot(v))  # noqa: E731
        attendus = [norme(d - cc), norme(cc - e) / norme(a - e), norme(f - b)]
        for k, (champ, v) in enumerate(zip(q["champs"], attendus)):
            verifier(sympy.nsimplify(champ["valeur"]) == sympy.nsimplify(v), ou + f" champ {'abc'[k]}",
                     f"{champ['valeur']} au lieu de {v}")
        return True
    if index == PARALLELOGRAMME:
        # JUIN parallélogramme quelconque de centre O : I = U + N − J.
        j, u, n = (sympy.Matrix(sympy.symbols(f"{c}x {c}y")) for c in "JUN")
        p = {"J": j, "U": u, "N": n, "I": u + n - j, "O": (u + n) / 2}
        lignes = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"]) if re.match(r"[abc]\. ", e["texte"])]
        verifier(len(lignes) == 3, ou, "trois phrases attendues")
        for k, (ligne, champ) in enumerate(zip(lignes, q["champs"])):
            x = champ["attendu"]
            m = re.match(r"[abc]\. Par la translation qui transforme ([A-Z]) en ([A-Z]), (.*)$", ligne)
            v = p[m.group(2)] - p[m.group(1)]
            phrase = m.group(3)
            if phrase.startswith("...."):
                source, image = "N", x
            elif "a pour image" in phrase:
                source, image = phrase[0], x
            else:
                source, image = x, phrase[0]
            verifier(sympy.simplify(p[source] + v - p[image]) == sympy.zeros(2, 1), ou + f" champ {'abc'[k]}",
                     f"« {x} » ne complète pas « {ligne} »")
        return True
    if index == CHASLES:
        # L'égalité complétée par l'attendu est vraie pour tous les points : chaque vecteur
        # est la différence de deux points quelconques.
        ligne = next(e["texte"] for e in q["enonce"] if "...." in e["texte"])
        attendu = q["champs"][0]["attendu"]
        complete = ligne.replace("$5....$1", f"$5{attendu}$1")
        membres = complete.split("=")
        sommes = []
        for membre in membres:
            total = 0
            for a, b in re.findall(VECTEUR, membre):
                total += sympy.Symbol(b) - sympy.Symbol(a)
            sommes.append(total)
        verifier(len(sommes) == 2 and sympy.expand(sommes[0] - sommes[1]) == 0, ou,
                 f"« {complete} » n'est pas une relation de Chasles")
        verifier(all(c in q["champs"][0]["lettres"] or not q["champs"][0]["lettres"] for c in attendu), ou,
                 f"« {attendu} » nomme un point inconnu")
        return True
    points = {p["nom"]: p for p in q["figure"]}
    visibles = {n: coordonnees(p) for n, p in points.items() if p["visible"] and not p["mobile"]}
    mobiles = [n for n, p in points.items() if p["mobile"]]

    if index == 489:
        a, b, c = visibles["A"], visibles["B"], visibles["C"]
        verifier(c == sympy.Matrix([0, 0]) and b - a == sympy.Matrix([4, -2]), ou, "AB ou C inattendus")
        return True

    if index in IMAGES:
        cachés = {n: coordonnees(p) for n, p in points.items() if not p["visible"]}
        s = Systeme(dict(visibles))
        attendus = {}
        for x in "ABCD":
            if "droite $~D" in enonce:
                s.connus.update({"U": cachés["a3"], "W": cachés["a4"]})
                s.image("la symétrie d'axe (UW)", x, x + "'")
            elif "au point O" in enonce:
                s.image("la symétrie de centre O", x, x + "'")
            else:
                s.egal(s.vecteur(x, x + "'"), s.vecteur("O", "O'"))
        for x in "ABCD":
            attendus[x + "'"] = s.resoudre(x + "'")
        verifier_placement(q, verifier, ou, points, attendus, IMAGES[index])
        return True

    if index == 486:
        abc = [visibles[n] for n in "ABC"]
        f, g = visibles["F"], visibles["G"]
        d = places_possibles(7, lambda p: translates(abc, [p, f, g]))
        e = places_possibles(7, lambda p: symetriques_centre(abc, [p, f, g]))
        verifier(len(d) == 1 and len(e) == 1, ou, f"places de D {d} et de E {e} : une seule attendue")
        if len(d) == 1 and len(e) == 1:
            verifier_placement(q, verifier, ou, points, {"D": d[0], "E": e[0]}, 7)
        return True
    if index == 487:
        abc = [visibles[n] for n in "ABC"]
        e, f = visibles["E"], visibles["F"]
        test = translates if "translation" in enonce else symetriques_axe
        g = places_possibles(7, lambda p: test(abc, [e, f, p]))
        verifier(len(g) == 1, ou, f"places du point bleu {g} : une seule attendue")
        if len(g) == 1:
            verifier_placement(q, verifier, ou, points, {"G": g[0]}, 7)
        return True
    if index == 503:
        u = visibles["B"] - visibles["A"] + visibles["D"] - visibles["C"]
        verifier("$5AB$1 + $5CD$1" in enonce, ou, "vecteur de la translation inattendu")
        verifier_placement(q, verifier, ou, points,
                           {n + "'": visibles[n] + u for n in "RST"}, 7)
        return True
    if index == 519:
        cachés = {n: coordonnees(p) for n, p in points.items() if not p["visible"]}
        s = Systeme(dict(visibles))
        s.connus.update({"X": cachés["d1"], "Y": cachés["d2"]})
        for n in "ABC":
            s.image("la symétrie d'axe (XY)", n, n + "1")
            s.image("la symétrie de centre O", n, n + "2")
            s.image("la translation de vecteur $5UV$1", n, n + "3")
        attendus = {n + k: s.resoudre(n + k) for n in "ABC" for k in "123"}
        verifier_placement(q, verifier, ou, points, attendus, 7)
        return True

    # Les égalités écrites : seuls les points visibles fixes sont connus.
    s = Systeme(dict(visibles))
    lire_enonce(enonce, s)
    aides = {499: {"R", "S"}, 501: {"K"}, 502: {"K", "L"}, 509: {"N"}}.get(index, set())
    attendus = {n: s.resoudre(n) for n in mobiles if n not in aides and n in s.inconnus}
    verifier(attendus, ou, "aucun point à placer ne se déduit de l'énoncé")
    verifier_placement(q, verifier, ou, points, attendus, 7)
    return True
