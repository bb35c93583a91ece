#!/usr/bin/env python3
"""Vérification des angles, rotations et polygones réguliers (chapitre 14) avec sympy.

Chaque attendu est recalculé depuis ce que l'élève lit : les nombres de l'énoncé pour les
calculs fixes (angles d'un triangle inscrit ou isocèle, conservation par une rotation, angles
au centre et inscrits, polygones réguliers), et la figure pour le triangle inscrit tiré au
hasard (590) : les angles du triangle ABC dessiné, mesurés sur les positions de A, B, C.
Appelé par verifier_questions.py : `verifier_question(q, verifier)` rend faux pour une
question d'un autre exercice.
"""

import math
import re

import sympy

from ecrituresympy import saisie_vers_sympy

NOMBRE = r"\d+(?:,\d+)?"


def nombres(texte):
    """Les nombres d'un texte, sans les codes de balisage ($3, $1…)."""
    texte = re.sub(r"\$[0-9]", " ", texte)
    return [sympy.Rational(n.replace(",", ".")) for n in re.findall(NOMBRE, texte)]


def angle(p, o, q):
    """L'angle géométrique POQ en degrés, mesuré sur la figure."""
    ax, ay = p["x"] - o["x"], p["y"] - o["y"]
    bx, by = q["x"] - o["x"], q["y"] - o["y"]
    return math.degrees(math.acos((ax * bx + ay * by) / math.hypot(ax, ay) / math.hypot(bx, by)))


def attendus_fixes(index, texte):
    """Les attendus recalculés depuis les nombres de l'énoncé, None pour un autre exercice."""
    n = nombres(texte)
    if index == 555:
        donne = n[-1]
        if "AOB" in texte:
            return [(180 - (180 - donne)) / 2]
        return [90 - donne]
    if index == 556:
        donne = n[-1]
        return [(180 - donne) / 2] if "BAC" in texte else [90 - donne]
    if index == 578:
        ab, ac, bc = n[0], n[1], n[2]
        return [ab, bc, ac]
    if index == 579:
        abc, acb = n[0], n[1]
        return [acb, 180 - abc - acb, abc]
    if index == 591:
        acb, bac = n[0], n[1]
        return [2 * acb, 2 * bac, 2 * (180 - acb - bac)]
    if index == 595:
        c = n[0]
        aob = sympy.Rational(360) / c
        return [aob, (180 - aob) / 2, 180 - aob]
    if index == 596:
        r = n[0]
        aoi = sympy.Rational(360, 8) / 2
        ai = r * sympy.sin(aoi * sympy.pi / 180)
        return [aoi, round(float(ai), 3), round(float(16 * ai), 1)]
    if index == 597:
        r = n[0]
        oi = sympy.sqrt(r**2 - (r / 2) ** 2)
        return [r, oi, 6 * r * oi / 2]
    if index == 599:
        return [n[-1] / 2]
    if index == 600:
        dbc, bca = n[0], n[1]
        return [(90 - bca) - dbc]
    return None


def verifier_question(q, verifier):
    index = q["index"]
    if index not in {555, 556, 573, 578, 579, 590, 591, 595, 596, 597, 599, 600, 601}:
        return False
    ou = f"index {index} question {q['question']} graine {q['graine']}"
    texte = "  ".join(e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"]))
    champs = q["champs"]
    if index == 590:
        points = {p["nom"]: p for p in q.get("figure", [])}
        a, b, c = points["A"], points["B"], points["C"]
        mesures = [angle(b, a, c), angle(a, b, c), angle(a, c, b)]
        for k, m in enumerate(mesures):
            verifier(abs(champs[k]["valeur"] - m) < 1e-6, ou,
                     f"champ {'abc'[k]} : attendu {champs[k]['valeur']}, angle de la figure {m}")
            verifier(10 <= m <= 80 + 1e-9, ou, f"angle {m} hors de 10°–80°")
        return True
    if index == 573:
        # L'angle lu, dans un sens ou dans l'autre selon la flèche, envoie chaque sommet rose
        # sur le sommet vert de même rang.
        points = {p["nom"]: p for p in q.get("figure", [])}
        lu = champs[0]["valeur"]
        verdicts = []
        for signe in (1, -1):
            t = math.radians(signe * lu)
            verdicts.append(all(
                math.hypot(points[f"P{k}"]["x"] * math.cos(t) - points[f"P{k}"]["y"] * math.sin(t) - points[f"V{k}"]["x"],
                           points[f"P{k}"]["x"] * math.sin(t) + points[f"P{k}"]["y"] * math.cos(t) - points[f"V{k}"]["y"]) < 1e-9
                for k in (1, 2, 3)))
        verifier(any(verdicts) and 0 <= lu < 360, ou, f"l'angle {lu} n'envoie pas la figure rose sur la verte")
        verifier(f"{int(lu)}°" in " ".join(s["texte"] for s in q["solution"]), ou, "angle absent de la solution")
        return True
    if index == 601:
        interieur = nombres(texte)[-1]
        cotes = 360 / (180 - interieur)
        lettre = chr(ord("A") + int(cotes) - 1)
        verifier(cotes == int(cotes) and champs[0]["attendu"] == lettre, ou,
                 f"attendu {champs[0]['attendu']}, {cotes} côtés : {lettre}")
        return True
    attendus = attendus_fixes(index, texte)
    verifier(len(attendus) == len(champs), ou, f"{len(champs)} champs pour {len(attendus)} attendus")
    for k, (f, v) in enumerate(zip(champs, attendus)):
        lu = sympy.nsimplify(f["valeur"], rational=True, tolerance=1e-12)
        verifier(abs(float(sympy.N(v)) - float(lu)) < 1e-9, ou,
                 f"champ {'abc'[k]} : attendu {f['valeur']}, recalculé {v}")
        if f["attendu"] and "rac" in f["attendu"]:
            verifier(sympy.simplify(saisie_vers_sympy(f["attendu"]) - v) == 0, ou,
                     f"champ {'abc'[k]} : « {f['attendu']} » ≠ {v}")
    return True
