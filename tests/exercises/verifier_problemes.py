#!/usr/bin/env python3
"""Vérification mathématique des problèmes du chapitre 2 (108 à 122) et des exercices de
révision (70, 200 à 203, 244, 247, 248), avec sympy.

Importé par verifier_questions.py, qui lui confie ces questions (`verifier_question` rend
vrai pour une question qu'il a vérifiée) ; seul, il vérifie ces exercices dans les chapitres
demandés :

    verifier_problemes.py CALVANE_BANC [--chapitre N]... [--graines N]

Pour chaque question, lue dans la sortie de « calvane-banc questions » :
- chaque égalité « a = b = … » de la solution (termes rouges compris) est une identité, ou
  tient pour la valeur de l'inconnue que donne l'équation posée ; une ligne « … pour x = v »
  tient pour v ;
- problèmes : l'équation (ou l'inéquation) que la solution pose en premier a pour solutions la
  réponse attendue ; chaque inéquation de la solution a les mêmes solutions que celle posée ;
  un encadrement attendu est l'image de celui de l'énoncé par la relation que la solution
  écrit (P = 3 c) ; l'entier attendu est le seul des solutions des inéquations des autres
  réponses ; le dernier nombre de chaque partie de la solution est la réponse attendue ;
- expressions : l'attendu vaut, en deux valeurs de x, ce que dit la situation (une formule
  écrite ici pour chaque question de « Écrire une expression »), ou l'expression de l'énoncé
  (E, D) ; une forme développée l'est avec autant de termes que la forme réduite, une forme
  factorisée est un produit ;
- pourcentages : p % de b est bien la variation écrite, p et b sont ceux de l'énoncé, le
  nouveau nombre attendu est b plus ou moins la variation, et la solution le donne ;
- graphiques : la liste attendue est celle des ordonnées des points de la figure rangés
  selon la ligne des x du tableau, dont la ligne des y est vide ; les points à placer partent
  de leur place de départ, le tableau tiré est dans ses bornes.
Chaque champ doit être confirmé par au moins une vérification.
"""

import os
import re
import sys
from fractions import Fraction

import sympy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ecrituresympy import balisage_en_saisie, egaux, saisie_vers_sympy  # noqa: E402
from formeecrite import ErreurLecture, Expression, comparer, facteurs_ecrits  # noqa: E402
# Le découpage de la solution en parties a., b., c. de la vérification commune. Ce module en
# est importé : l'import, circulaire, ne lie que le module, lu seulement à l'usage.
import verifier_questions  # noqa: E402

# Les exercices vérifiés ici, par chapitre (les problèmes et 70 au chapitre 2).
CHAPITRES = {
    2: {70, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118, 119, 121, 122},
    5: {200, 201, 202, 203},
    6: {244, 247, 248},
}

# « Écrire une expression » : ce que vaut chaque réponse pour un écart, un nombre de lapins,
# une largeur, un nombre de livres ou un âge x, d'après la situation de l'énoncé.
SITUATIONS = {
    1: [lambda x: 40 + (10 - 1) * x + 20],
    2: [lambda x: 20 - x, lambda x: 4 * x + 2 * (20 - x)],
    3: [lambda x: 2 * x + 10, lambda x: 2 * (x + (2 * x + 10))],
    4: [lambda x: 35 - x, lambda x: 3 * x + 2 * (35 - x)],
    5: [lambda x: x + 5, lambda x: (x + 3) + 5, lambda x: (x + 5) + (x + 3 + 5)],
}

GENRES_INEGALITE = (40, 41)
RELATIONS = re.compile(r"(<=|>=|<|>|=)")
SEPARATEURS = re.compile(
    r"(\s+(?:donc|soit|si|ou|et|pour|quand|alors|c'est\$-à\$-dire)\s+|\s:\s|\s;\s|\s{3,}|,\s)")
UNITES = re.compile(r"\s*(?:cm\$03\$1|cm²|cm³|cm|m|€|ko|ans|habitants)\s*\.?\s*$")


class Illisible(Exception):
    pass


# ---------------------------------------------------------------------------
# Lecture des textes balisés


def saisie(texte):
    """Un membre balisé → texte dans la syntaxe de saisie (couleurs et unités ôtées,
    « $: » lu comme une division) ; Illisible pour une phrase."""
    t = texte.strip().rstrip(".").strip()
    t = UNITES.sub("", t)
    t = re.sub(r"\$[rnkpvqRKCVYPQN]", "", t).replace("$:", "/")
    try:
        t = balisage_en_saisie(t)
    except ValueError as err:
        raise Illisible(str(err)) from err
    if not t or re.search(r"[A-Za-zÀ-ÿ]{2,}", t) or re.search(r"[^0-9A-Za-z+\-*/^().]", t):
        raise Illisible(texte)
    return t


def lire(texte):
    """Un membre balisé lu par sympy, ses nombres décimaux en rationnels exacts."""
    t = saisie(texte)
    try:
        return sympy.nsimplify(saisie_vers_sympy(t), rational=True)
    except Exception as err:  # noqa: BLE001
        raise Illisible(texte) from err


def nombre(texte):
    """Le nombre écrit à la française (« 12 500 », « 169,50 », « -$F9;2; »)."""
    return sympy.nsimplify(lire(texte), rational=True)


def sans_partie(ligne):
    return re.sub(r"^\s*[abc]\.\s+", "", ligne)


def morceaux(ligne):
    """[(séparateur qui précède, morceau)] d'une ligne de solution."""
    elements = SEPARATEURS.split(sans_partie(ligne))
    sortie = [("", elements[0])]
    for i in range(1, len(elements) - 1, 2):
        sortie.append((elements[i].strip(), elements[i + 1]))
    return sortie


class Relation:
    """Un morceau « m0 op1 m1 op2 m2 … » dont les membres sont lisibles."""

    def __init__(self, texte):
        parties = RELATIONS.split(texte)
        if len(parties) < 3:
            raise Illisible(texte)
        self.texte = texte.strip()
        self.membres = [lire(m) for m in parties[0::2]]
        self.operateurs = parties[1::2]

    def egalites(self):
        return all(op == "=" for op in self.operateurs)

    def inconnues(self):
        libres = set()
        for m in self.membres:
            libres |= m.free_symbols
        return libres

    def ensemble(self, x, remplacer=lambda e: e):
        """Les réels x qui vérifient la relation (une inégalité simple ou double), les noms
        remplacés par `remplacer`."""
        return ensemble_de(self.membres, self.operateurs, x, remplacer)


def ensemble_de(membres, operateurs, x, remplacer=lambda e: e):
    ensembles = []
    for a, op, b in zip(membres, operateurs, membres[1:]):
        condition = {"<": sympy.Lt, ">": sympy.Gt, "<=": sympy.Le, ">=": sympy.Ge,
                     "=": sympy.Eq}[op](remplacer(a), remplacer(b))
        ensembles.append(sympy.solveset(condition, x, sympy.S.Reals))
    return sympy.Intersection(*ensembles)


def relation(texte):
    try:
        return Relation(texte)
    except Illisible:
        return None


def relations_de(lignes):
    """[(séparateur, Relation)] des morceaux lisibles des lignes."""
    sortie = []
    for ligne in lignes:
        for separateur, m in morceaux(ligne):
            r = relation(m)
            if r is not None:
                sortie.append((separateur, r))
    return sortie


def liste(texte):
    return [nombre(v) for v in texte.split(";")]


# ---------------------------------------------------------------------------
# Vérifications


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
        self.champs = q["champs"]
        self.verifier = verifier
        self.confirmes = set()
        # Les noms que l'énoncé ou la solution définissent (E, D, P, S).
        self.definitions = {}
        for ligne in self.enonce + self.solution:
            for m in re.finditer(r"(?:^|\s)([A-Z]) = ([^:]+?)\.?$", sans_partie(ligne)):
                try:
                    self.definitions.setdefault(sympy.Symbol(m.group(1)), lire(m.group(2)))
                except Illisible:
                    pass

    def controle(self, condition, message, champ=None):
        self.verifier(condition, self.ou + (f" champ {'abc'[champ]}" if champ is not None else ""),
                      message)
        if condition and champ is not None:
            self.confirmes.add(champ)
        return condition

    def remplacer(self, e):
        return e.subs(self.definitions)

    def lignes_du_champ(self, k):
        rang = 0 if len(self.champs) == 1 else k
        return verifier_questions.parties(self.solution).get(rang, [])

    def fin(self):
        for k, f in enumerate(self.champs):
            self.controle(k in self.confirmes, f"« {f['attendu']} » confirmée par aucun calcul")


def equation_posee(qu, relations):
    """La première égalité de la solution qui n'est pas une identité : ses solutions."""
    for _, r in relations:
        if not r.egalites() or len(r.membres) != 2:
            continue
        a, b = (qu.remplacer(m) for m in r.membres)
        libres = {s for s in (a - b).free_symbols if s.name.islower()}
        if len(libres) == 1 and not egaux(a, b):
            x = next(iter(libres))
            return x, sympy.solveset(sympy.Eq(a, b), x, sympy.S.Reals), r
    return None, None, None


def verifier_egalites(qu, lignes, valeurs):
    """Chaque égalité est une identité, ou tient pour l'une des valeurs de l'inconnue ; une
    égalité suivie de « pour x = v » tient pour v."""
    rel = [(s, r) for s, r in relations_de(lignes) if r.egalites()]
    for i, (_, r) in enumerate(rel):
        membres = [qu.remplacer(m) for m in r.membres]
        suivant = rel[i + 1] if i + 1 < len(rel) else None
        pour = None
        if suivant and suivant[0] == "pour" and len(suivant[1].membres) == 2:
            x, v = suivant[1].membres
            pour = {x: v} if isinstance(x, sympy.Symbol) else None
        for a, b in zip(membres, membres[1:]):
            if pour is not None:
                qu.controle(egaux(a.subs(pour), b.subs(pour)), f"« {r.texte} » faux pour {pour}")
            elif not egaux(a, b):
                x = next(iter(a.free_symbols | b.free_symbols), None)
                tient = x is not None and any(egaux(a.subs(x, v), b.subs(x, v)) for v in valeurs)
                qu.controle(tient, f"« {r.texte} » : {a} ≠ {b}")


def dernier_nombre(qu, lignes, x, valeurs):
    """Le dernier membre numérique des égalités des lignes (l'inconnue remplacée)."""
    dernier = None
    for _, r in relations_de(lignes):
        if r.egalites():
            m = qu.remplacer(r.membres[-1])
            if x is not None and len(valeurs) == 1:
                m = m.subs(x, next(iter(valeurs)))
            if not m.free_symbols:
                dernier = m
    return dernier


def inegalite_attendue(texte):
    r = Relation(texte)
    x = next(iter(r.inconnues()))
    return x, r.ensemble(x)


def verifier_probleme(qu):
    """Équations, inéquations et encadrements des problèmes du chapitre 2."""
    toutes = relations_de(qu.solution)
    x, solutions, _ = equation_posee(qu, toutes)
    valeurs = list(solutions) if isinstance(solutions, sympy.FiniteSet) else []
    verifier_egalites(qu, qu.solution, valeurs)
    ensembles = {}
    for k, f in enumerate(qu.champs):
        lignes = qu.lignes_du_champ(k)
        rel = relations_de(lignes)
        genre, attendu = f["type"], f["attendu"]
        if genre in GENRES_INEGALITE:
            lettre, voulu = inegalite_attendue(attendu)
            ensembles[k] = voulu
            simples = [r for _, r in rel if len(r.operateurs) == 1 and r.operateurs[0] != "="
                       and r.inconnues() == {lettre}]
            if qu.controle(bool(simples), "aucune inéquation posée", k):
                posee = simples[0].ensemble(lettre)
                qu.controle(posee == voulu, f"« {simples[0].texte} » a pour solutions {posee},"
                                            f" pas {voulu}", k)
                for r in simples[1:]:
                    qu.controle(r.ensemble(lettre) == posee,
                                f"« {r.texte} » n'équivaut pas à « {simples[0].texte} »")
        elif genre == 42:
            verifier_encadrement(qu, k, attendu, rel)
        elif genre == 39:
            _, posees, r = equation_posee(qu, rel)
            voulu = sympy.FiniteSet(*liste(attendu))
            if qu.controle(r is not None, "aucune équation posée", k):
                qu.controle(posees == voulu,
                            f"« {r.texte} » a pour solutions {posees}, pas {voulu}", k)
            for ligne in qu.enonce:
                m = re.search(r"Résoudre l'équation : (.+)$", ligne)
                if m:
                    e = Relation(m.group(1))
                    qu.controle(e.ensemble(next(iter(e.inconnues()))) == voulu,
                                f"l'équation de l'énoncé n'a pas pour solutions {voulu}", k)
        elif genre in (16, 17):
            verifier_expression_enonce(qu, k, f, lignes)
        elif genre == 1 and not any(r.egalites() for _, r in rel):
            # L'entier qui vérifie les inéquations des autres réponses.
            autres = [e for j, e in ensembles.items() if j != k]
            if qu.controle(bool(autres), "aucune inéquation pour situer l'entier", k):
                commun = sympy.Intersection(*autres)
                entiers = [n for n in range(-1000, 1001) if n in commun]
                qu.controle(entiers == [round(f["valeur"])],
                            f"les entiers de {commun} sont {entiers[:5]}", k)
        else:
            valeur = sympy.nsimplify(f["valeur"], rational=True)
            if k == 0:
                # L'équation posée en premier donne la première réponse.
                _, posees, r = equation_posee(qu, rel)
                qu.controle(posees is not None and valeur in posees,
                            f"{valeur} ne vérifie pas l'équation posée ({posees})", k)
            fin = dernier_nombre(qu, lignes, x, valeurs)
            qu.controle(fin is not None and egaux(fin, valeur),
                        f"la solution finit sur {fin}, pas sur {valeur}", k)


def verifier_encadrement(qu, k, attendu, rel):
    """L'encadrement attendu de M est l'image de celui de V donné par l'énoncé, par la
    relation entre M et V que la solution écrit ; ceux de la solution ont les mêmes
    solutions."""
    m, voulu = inegalite_attendue(attendu)
    donne = None
    for ligne in qu.enonce:
        for _, morceau in morceaux(ligne):
            r = relation(morceau)
            if r is not None and len(r.operateurs) == 2 and len(r.inconnues()) == 1:
                donne = r
    if not qu.controle(donne is not None, "pas d'encadrement dans l'énoncé", k):
        return
    v = next(iter(donne.inconnues()))
    if v in qu.definitions:
        # V = f(M) : les M dont l'image f(M) est dans l'encadrement donné.
        image = donne.ensemble(m, qu.remplacer)
    elif m in qu.definitions:
        image = sympy.imageset(sympy.Lambda(v, qu.definitions[m]), donne.ensemble(v))
    else:
        qu.controle(False, f"aucune relation entre {m} et {v} dans la solution", k)
        return
    qu.controle(image == voulu, f"l'encadrement de {v} donne {image}, pas {voulu}", k)
    for _, r in rel:
        if len(r.operateurs) == 2 and r.inconnues() in ({m}, {v}):
            lettre = next(iter(r.inconnues()))
            attendu_r = voulu if lettre == m else donne.ensemble(v)
            qu.controle(r.ensemble(lettre) == attendu_r, f"« {r.texte} » ≠ {attendu_r}")


def verifier_forme(qu, k, f, reference):
    attendu, lettres, genre = f["attendu"], f["lettres"], f["type"]
    symboles = [sympy.Symbol(c) for c in lettres]
    qu.controle(comparer(attendu, attendu, lettres, genre) == 0,
                f"« {attendu} » refusée sous sa propre forme", k)
    if genre == 17:
        termes = len(sympy.Poly(sympy.expand(reference), *symboles).terms())
        try:
            ecrit = Expression(attendu, lettres)
        except ErreurLecture as e:
            qu.controle(False, f"« {attendu} » illisible (erreur {e.code})", k)
            return
        qu.controle(ecrit.developpee and ecrit.nombre_termes == termes,
                    f"« {attendu} » n'est pas développée réduite ({termes} termes)", k)
    if genre == 16:
        facteurs = [t for t, _ in facteurs_ecrits(attendu, lettres)
                    if saisie_vers_sympy(t).free_symbols]
        qu.controle(len(facteurs) >= 2, f"« {attendu} » n'est pas un produit de facteurs", k)


def verifier_expression_enonce(qu, k, f, lignes):
    """121, 122 : la réponse vaut l'expression de l'énoncé, sous la forme demandée, et la
    partie de la solution finit sur elle."""
    attendu = saisie_vers_sympy(f["attendu"])
    noms = [s for s in qu.definitions if re.search(rf"\b{s.name} = ", qu.enonce[0])]
    if not qu.controle(bool(noms), "pas d'expression dans l'énoncé", k):
        return
    reference = qu.definitions[noms[0]]
    qu.controle(egaux(attendu, reference), f"« {f['attendu']} » ≠ {reference}", k)
    verifier_forme(qu, k, f, reference)
    rel = [r for _, r in relations_de(lignes) if r.egalites()]
    if rel:
        qu.controle(egaux(qu.remplacer(rel[-1].membres[-1]), attendu),
                    f"la partie finit sur {rel[-1].membres[-1]}", k)


def verifier_ecrire_expression(qu):
    """70, 244 : chaque réponse vaut ce que dit la situation, sous la forme demandée."""
    verifier_egalites(qu, qu.solution, [])
    formules = SITUATIONS.get(qu.q["question"], [])
    qu.controle(len(formules) == len(qu.champs), "pas de formule pour chaque champ")
    for k, (f, formule) in enumerate(zip(qu.champs, formules)):
        x = sympy.Symbol(f["lettres"] or "x")
        attendu = saisie_vers_sympy(f["attendu"])
        qu.controle(all(egaux(attendu.subs(x, v), formule(v)) for v in (7, 13)),
                    f"« {f['attendu']} » ne donne pas la situation en x = 7 et 13", k)
        verifier_forme(qu, k, f, sympy.expand(formule(x)))
        rel = [r for _, r in relations_de(qu.lignes_du_champ(k))]
        morceaux_fin = [morceaux(l)[-1][1] for l in qu.lignes_du_champ(k)]
        fins = [lire(m) for m in morceaux_fin if relation(m) is None and _lisible(m)]
        if rel:
            fins.append(rel[-1].membres[-1])
        qu.controle(bool(fins) and egaux(fins[-1], attendu),
                    f"la solution de la partie ne finit pas sur « {f['attendu']} »", k)


def _lisible(texte):
    try:
        lire(texte)
        return True
    except Illisible:
        return False


def verifier_pourcentage(qu, hausse):
    """202, 203 : p % de b, la variation, le nouveau nombre."""
    m = re.match(r"\$F\s*(\d+);100;\s*\*\s*([\d ]+?)\s*=\s*([\d,]+)\s+(.*)$", qu.solution[0])
    if not qu.controle(m is not None, f"première ligne inattendue « {qu.solution[0]} »", 0):
        return
    p, b, v = Fraction(m.group(1)), Fraction(m.group(2).replace(" ", "")), nombre(m.group(3))
    variation = p * b / 100
    qu.controle(v == sympy.Rational(variation.numerator, variation.denominator),
                f"{p} % de {b} ne fait pas {v}", 0)
    texte = " ".join(qu.enonce)
    mesures = [Fraction(a) * 100 + Fraction(c) for a, c in re.findall(r"(\d+) m (\d+)", texte)]
    nombres_ecrits = [Fraction(n.replace(" ", "")) for n in re.findall(r"\d+(?: \d{3})*", texte)]
    qu.controle(f"{m.group(1)} %" in texte, f"{p} % absent de l'énoncé", 0)
    qu.controle(b in nombres_ecrits + mesures, f"{b} absent de l'énoncé", 0)
    variations = re.findall(r"\d+(?:,\d+)?", m.group(4))
    qu.controle(bool(variations) and nombre(variations[-1]) == v, f"variation écrite ≠ {v}", 0)
    nouveau = sympy.Rational(b.numerator, b.denominator) + (v if hausse else -v)
    valeur = sympy.nsimplify(qu.champs[0]["valeur"], rational=True)
    qu.controle(valeur == nouveau, f"attendu {valeur}, calculé {nouveau}", 0)
    finale = re.findall(r"\d+(?: \d{3})*(?:,\d+)?", qu.solution[-1])
    qu.controle(bool(finale) and nombre(finale[-1]) == nouveau, "la solution ne donne pas "
                f"{nouveau}", 0)


def points_a(qu):
    points = [p for p in qu.q.get("figure", []) if re.fullmatch(r"A\d", p["nom"])]
    return sorted(points, key=lambda p: int(p["nom"][1:]))


def tableau(qu):
    tableaux = qu.q.get("tableaux", [])
    return tableaux[0]["cellules"] if tableaux else None


def verifier_lecture(qu):
    """201, 248 : la liste attendue est celle des ordonnées des points du graphique, dans
    l'ordre des abscisses du tableau."""
    cellules = tableau(qu)
    points = points_a(qu)
    if not qu.controle(cellules is not None and len(points) == 9, "tableau ou points absents", 0):
        return
    abscisses = [int(c) for c in cellules[0][1:]]
    qu.controle(cellules[0][0] == "x" and cellules[1][0] == "y", "en-têtes x et y absents", 0)
    qu.controle(all(c == "" for c in cellules[1][1:]), "la ligne des y n'est pas vide", 0)
    par_x = {round(p["x"]): p["y"] for p in points}
    qu.controle(sorted(par_x) == sorted(abscisses), "les points ne sont pas ceux du tableau", 0)
    ordonnees = [par_x.get(x) for x in abscisses]
    attendu = [float(v) for v in liste(qu.champs[0]["attendu"])]
    qu.controle(attendu == ordonnees, f"attendu {attendu}, lu {ordonnees}", 0)
    lue = re.search(r":\s+([-\d ;]+)$", qu.solution[-1])
    qu.controle(lue is not None and [float(v) for v in liste(lue.group(1))] == attendu,
                "la solution ne donne pas la liste attendue", 0)


def verifier_representation(qu):
    """200, 247 : un tableau tiré dans ses bornes, neuf points mobiles à leur départ."""
    cellules = tableau(qu)
    points = points_a(qu)
    if not qu.controle(cellules is not None and len(points) == 9, "tableau ou points absents"):
        return
    x = [int(c) for c in cellules[0][1:]]
    y = [int(c) for c in cellules[1][1:]]
    qu.controle(x == list(range(x[0], x[0] + 9)) and -5 <= x[0] <= -2, f"abscisses {x}")
    qu.controle(all(-8 <= v <= 8 for v in y), f"ordonnées {y}")
    qu.controle(all(p["mobile"] and (p["x"], p["y"]) == (h - 9, -9) for h, p in enumerate(points)),
                "les points ne partent pas de (h − 10 ; −9)")
    qu.controle(not qu.champs, "un placement n'a pas de champ")


def verifier_question(q, verifier):
    """Vérifie la question si elle est d'un des exercices de ce module ; rend vrai alors."""
    index = q["index"]
    if not any(index in indices for indices in CHAPITRES.values()):
        return False
    qu = Question(q, verifier)
    try:
        if index in (70, 244):
            verifier_ecrire_expression(qu)
        elif index in (200, 247):
            verifier_representation(qu)
        elif index in (201, 248):
            verifier_lecture(qu)
        elif index in (202, 203):
            verifier_pourcentage(qu, index == 202)
        else:
            verifier_probleme(qu)
    except Exception as err:  # noqa: BLE001
        qu.controle(False, f"vérification impossible ({err!r})")
    qu.fin()
    return True


def main():
    args = verifier_questions.arguments()
    verifier = verifier_questions.verifier
    vus = set()
    for chapitre in args.chapitre or sorted(CHAPITRES):
        for q in verifier_questions.lire_questions(args.banc, chapitre, args.graines)["questions"]:
            if verifier_question(q, verifier):
                vus.add(q["index"])
        absents = CHAPITRES.get(chapitre, set()) - vus
        verifier(not absents, f"chapitre {chapitre}",
                 f"exercices sans énoncé : {sorted(absents)}")
    return verifier_questions.rapport(len(vus))


if __name__ == "__main__":
    sys.exit(main())
