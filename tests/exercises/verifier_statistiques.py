#!/usr/bin/env python3
"""Vérification des exercices de statistique du chapitre 8 (315 à 346), en arithmétique
exacte (fractions).

Importé par verifier_questions.py, qui lui confie ces questions (`verifier_question` rend
vrai pour une question qu'il a vérifiée) ; seul, il vérifie le chapitre 8 sur autant de
graines qu'on veut (ses séries tirées au hasard) :

    verifier_statistiques.py CALVANE_BANC [--graines N]

Chaque réponse attendue est recalculée à partir de ce que l'élève lit : le tableau de
l'énoncé (ligne des valeurs, ligne des effectifs ou des fréquences) ou les listes de nombres
des lignes de l'énoncé, selon ce que demande la ligne de la question (effectif total,
fréquences, fréquences cumulées, effectifs cumulés, angles, moyenne, médiane, étendue,
classe de la médiane). Un diagramme à tracer attend les effectifs (barres) ou les angles
(secteurs) des catégories de ses libellés. Une formule de tableur désigne les cellules de la
feuille qui donnent le résultat demandé, calculé sur les nombres de la feuille. La valeur
attendue est écrite dans la solution. Chaque champ et chaque diagramme doit être confirmé.
"""

import os
import re
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import verifier_questions  # noqa: E402

INDICES = set(range(312, 347))
NOMBRE = re.compile(r"^-?\d+(?:,\d+)?$")


def nombre(texte):
    return Fraction(texte.strip().replace(",", "."))


def ecrit(v):
    """Écriture à la française d'un nombre décimal exact (« 0,15 », « 11 »)."""
    v = Fraction(v)
    if v.denominator == 1:
        return str(v.numerator)
    texte = f"{float(v):.10f}".rstrip("0")
    return texte.replace(".", ",")


def listes_enonce(enonce):
    """Les lignes de l'énoncé faites seulement de nombres : les listes de données."""
    listes = []
    for texte in enonce:
        morceaux = texte.split()
        if morceaux and all(NOMBRE.match(m) for m in morceaux):
            listes.append([nombre(m) for m in morceaux])
    return listes


def donnees_tableau(tableau):
    """(libellés des valeurs, valeurs numériques ou None, effectifs, fréquences en %) d'un
    tableau de statistique : des paires de lignes en-tête / effectif (ou fréquence)."""
    libelles, effectifs, frequences = [], [], []
    lignes = tableau["cellules"]
    for entete, ligne in zip(lignes[0::2], lignes[1::2]):
        libelles += [c.strip() for c in entete[1:]]
        nombres = [nombre(c) for c in ligne[1:] if c.strip()]
        if "Fréquence" in ligne[0]:
            frequences += nombres
        else:
            effectifs += nombres
    try:
        valeurs = [nombre(x) for x in libelles]
    except (ValueError, ZeroDivisionError):
        valeurs = None
    return libelles, valeurs, effectifs, frequences


def rang(valeurs, effectifs, k):
    c = 0
    for v, e in zip(valeurs, effectifs):
        c += e
        if c >= k:
            return v
    raise ValueError(f"rang {k} hors de la série")


def mediane(valeurs, effectifs):
    n = sum(effectifs)
    return (rang(valeurs, effectifs, (n + 1) // 2) + rang(valeurs, effectifs, n // 2 + 1)) / 2


def cumules(effectifs):
    sortie, c = [], 0
    for e in effectifs:
        c += e
        sortie.append(c)
    return sortie


def liste_attendue(texte):
    return [nombre(x) for x in texte.split(";")]


def attendu_du_champ(champ):
    if champ["type"] == 45:
        return liste_attendue(champ["attendu"])
    return Fraction(champ["valeur"]).limit_denominator(10**6)


def lignes_des_champs(enonce, nombre_champs):
    """La ligne de la question de chaque champ : « a. », « b. », « c. » ; un seul champ, les
    lignes qui demandent quelque chose."""
    if nombre_champs == 1:
        return [" ".join(t for t in enonce if re.search(r"Calculer|Déterminer|Donner|Compléter", t))]
    sortie = []
    for lettre in "abc"[:nombre_champs]:
        debut = next((i for i, t in enumerate(enonce) if t.startswith(f"{lettre}. ")), None)
        if debut is None:
            sortie.append("")
            continue
        suite = [enonce[debut]]
        for t in enonce[debut + 1:]:
            if re.match(r"^[abc]\. ", t) or listes_enonce([t]):
                break
            suite.append(t)
        sortie.append(" ".join(suite))
    return sortie


def calculer(question, tableau, listes, enonce):
    """La réponse que demande une ligne de question, d'après les données de l'énoncé."""
    q = question
    if "liste des réponses" in q or (not tableau and listes):
        serie = [v for liste in listes for v in liste]
        valeurs, effectifs = sorted(set(serie)), None
        effectifs = [serie.count(v) for v in valeurs]
    elif tableau:
        _, valeurs, effectifs, frequences = donnees_tableau(tableau)
    else:
        raise ValueError("aucune donnée")
    n = sum(effectifs) if effectifs else 0
    if "effectif total" in q or "familles interrogées" in q:
        return n
    if "fréquences en pourcentage" in q:
        return [e * 100 / n for e in effectifs]
    if "fréquences cumulées croissantes" in q:
        return [c / n for c in cumules(effectifs)]
    if "fréquences cumulées décroissantes" in q:
        return [(n - c + e) / n for c, e in zip(cumules(effectifs), effectifs)]
    if "liste des fréquences" in q:
        return [e / n for e in effectifs]
    if "liste des effectifs" in q:
        total = int(re.search(r"(\d+) élèves", " ".join(enonce)).group(1))
        return [total * f / 100 for f in frequences]
    if "liste des angles" in q:
        return [e * 360 / n for e in effectifs]
    if "Effectif cumulé croissant" in q:
        return cumules(effectifs)
    if "Effectif cumulé décroissant" in q:
        return [n - c + e for c, e in zip(cumules(effectifs), effectifs)]
    if "borne inférieure de la classe" in q:
        libelles = donnees_tableau(tableau)[0]
        c = 0
        for libelle, e in zip(libelles, effectifs):
            c += e
            if 2 * c >= n + 1:
                return nombre(re.match(r"\[\s*(\d+)", libelle).group(1))
        raise ValueError("classe introuvable")
    if "moyenne" in q or "nombre moyen" in q:
        return sum(v * e for v, e in zip(valeurs, effectifs)) / n
    if "médiane" in q:
        return mediane(valeurs, effectifs)
    if "étendue" in q:
        presentes = [v for v, e in zip(valeurs, effectifs) if e]
        return max(presentes) - min(presentes)
    raise ValueError(f"question non reconnue « {q} »")


# ---------------------------------------------------------------------------------------
# Feuilles de calcul : les cellules par leur nom.

def cellules_feuille(tableau):
    feuille = {}
    for i, ligne in enumerate(tableau["cellules"], start=1):
        for j, texte in enumerate(ligne):
            feuille[f"{chr(ord('A') + j)}{i}"] = texte.strip()
    return feuille


def valeur_cellule(feuille, nom):
    texte = feuille.get(nom, "")
    return nombre(texte) if NOMBRE.match(texte) else None


def plage(feuille, debut, fin):
    """Les nombres de la plage debut:fin d'une ligne, None si une cellule n'en est pas un."""
    if debut[1] != fin[1] or debut[0] > fin[0]:
        return None
    noms = [f"{chr(c)}{debut[1]}" for c in range(ord(debut[0]), ord(fin[0]) + 1)]
    valeurs = [valeur_cellule(feuille, n) for n in noms]
    return None if None in valeurs else valeurs


def ligne_nommee(feuille, debut_entete):
    """Les cellules numériques (nom, valeur) de la ligne dont l'en-tête (colonne A) commence
    ainsi, sans la colonne « Total »."""
    for nom, texte in feuille.items():
        if nom[0] == "A" and texte.startswith(debut_entete):
            ligne = nom[1]
            total = next((n[0] for n, t in feuille.items() if t == "Total"), None)
            return [(n, valeur_cellule(feuille, n)) for n in sorted(feuille)
                    if n[1] == ligne and n[0] != "A" and n[0] != total
                    and valeur_cellule(feuille, n) is not None]
    return []


def verifier_formule(verifier, ou, champ, question, feuille, solution):
    genre = round(champ["valeur"])
    acceptees = champ["attendu"].split()
    ok = True
    if genre in (1, 3, 4, 5):
        debut, fin = acceptees[0].split(":")
        donnees = plage(feuille, debut, fin)
        ok &= verifier(donnees is not None, ou, f"plage {acceptees[0]} sans nombres")
        if donnees is None:
            return False
        if genre == 1:
            entete = "Produit" if "produits" in question else "Effectif"
        else:
            entete = next(t for n, t in feuille.items() if n == "A1")
        ligne = [v for _, v in ligne_nommee(feuille, entete)]
        ok &= verifier(donnees == ligne, ou,
                       f"la plage {acceptees[0]} ne couvre pas la ligne « {entete} » de la feuille")
        resultat = {1: sum(donnees), 3: max(donnees), 4: min(donnees),
                    5: mediane(sorted(donnees), [1] * len(donnees))}[genre]
        ok &= verifier(ecrit(resultat) in " ".join(solution), ou,
                       f"la solution ne donne pas le résultat {ecrit(resultat)}")
        return ok
    # Genre 2 : cellule, opérateur, cellule ; le résultat attendu selon la cellule demandée.
    for formule in acceptees:
        a, op, b = formule[:2], formule[2], formule[3:]
        va, vb = valeur_cellule(feuille, a), valeur_cellule(feuille, b)
        ok &= verifier(va is not None and vb is not None or "Minimum" in feuille.values(),
                       ou, f"« {formule} » : cellule sans nombre")
    return ok


def attendu_tableur(question, feuille, numero_cellule):
    """Le résultat que doit donner la cellule demandée (genre 2), calculé sur la feuille."""
    effectifs = [v for _, v in ligne_nommee(feuille, "Effectif")]
    if "cumulés croissants" in question:
        colonne = numero_cellule
        return sum(effectifs[: ord(colonne[0]) - ord("A")])
    if "cumulés décroissants" in question:
        return sum(effectifs[ord(numero_cellule[0]) - ord("B"):])
    if "moyenne" in question:
        notes = [v for _, v in ligne_nommee(feuille, "Note")]
        return Fraction(sum(n * e for n, e in zip(notes, effectifs)), sum(effectifs))
    if "produit" in question or "F3" in question:
        col = numero_cellule[0]
        return valeur_cellule(feuille, f"{col}1") * valeur_cellule(feuille, f"{col}2")
    if "étendue" in question:
        donnees = [v for _, v in ligne_nommee(feuille, next(t for n, t in feuille.items() if n == "A1"))]
        return max(donnees) - min(donnees)
    return None


def evaluer(formule, feuille, remplies):
    a, op, b = formule[:2], formule[2], formule[3:]
    va = remplies.get(a, valeur_cellule(feuille, a))
    vb = remplies.get(b, valeur_cellule(feuille, b))
    if va is None or vb is None:
        return None
    return {"+": va + vb, "-": va - vb, "*": va * vb, "/": va / vb}[op]


def verifier_tableur(verifier, ou, q, enonce, solution):
    feuille = cellules_feuille(q["tableaux"][0])
    question = " ".join(enonce)
    champs = q["champs"]
    lignes = lignes_des_champs(enonce, len(champs)) if len(champs) > 1 else [question]
    remplies = {}
    # 342 : MIN en B2 et MAX en D2 remplissent les cellules que lit la formule de l'étendue.
    if "Minimum" in feuille.values():
        donnees = [v for _, v in ligne_nommee(feuille, feuille["A1"])]
        remplies = {"B2": min(donnees), "D2": max(donnees)}
    for k, champ in enumerate(champs):
        ouk = f"{ou} champ {'abc'[k]}"
        ok = verifier(champ["type"] == 38, ouk, "formule attendue d'un autre genre")
        ligne = lignes[k]
        ok &= verifier_formule(verifier, ouk, champ, ligne, feuille, solution)
        if round(champ["valeur"]) == 2:
            cellule = re.search(r"cellule ([A-Z]\d)|en ([A-Z]\d)", ligne)
            cible = cellule.group(1) or cellule.group(2) if cellule else None
            attendu = attendu_tableur(question if "étendue" not in ligne else ligne, feuille,
                                      cible or "")
            if "moyenne" in ligne:
                remplies.update({"J2": sum(v for _, v in ligne_nommee(feuille, "Effectif")),
                                 "J3": sum(v for _, v in ligne_nommee(feuille, "Produit"))})
                attendu = attendu_tableur("moyenne", feuille, "")
            for formule in champ["attendu"].split():
                resultat = evaluer(formule, feuille, remplies)
                ok &= verifier(resultat is not None and attendu is not None and resultat == attendu,
                               ouk, f"« {formule} » donne {resultat}, il faut {attendu}")
            if attendu is not None:
                ok &= verifier(ecrit(attendu) in " ".join(solution), ouk,
                               f"la solution ne donne pas le résultat {ecrit(attendu)}")
        verifier(ok, ouk, "formule non confirmée")


# ---------------------------------------------------------------------------------------

def verifier_diagramme(verifier, ou, q, enonce, tableau, listes):
    g = q["diagramme"]
    libelles = [l.strip() for l in g["libelles"]]
    if tableau:
        categories, _, effectifs, _ = donnees_tableau(tableau)
        par_libelle = dict(zip(categories, effectifs))
    else:
        serie = [v for liste in listes for v in liste]
        par_libelle = {}
        for l in libelles:
            m = re.match(r">\s*(\d+)", l)
            par_libelle[l] = (sum(1 for v in serie if v > int(m.group(1))) if m
                              else serie.count(nombre(l)))
        verifier(sum(par_libelle.values()) == len(serie), ou, "des réponses hors des catégories")
    effectifs = [par_libelle[l] for l in libelles]
    n = sum(effectifs)
    if g["genre"] == "secteurs":
        attendues = [e * 360 / n for e in effectifs]
        verifier(sum(g["valeurs"]) == 360, ou, "le diagramme de départ ne fait pas 360°")
    else:
        attendues = effectifs
        verifier(all(0 <= v <= 20 for v in attendues), ou, "une barre attendue hors de 0..20")
    verifier(attendues == g["attendues"], ou, f"attendues {g['attendues']}, calculées {attendues}")
    texte = " ".join(q["solution"][i]["texte"] for i in range(len(q["solution"])))
    for a in attendues:
        verifier(ecrit(a) in texte, ou, f"la solution ne donne pas {ecrit(a)}")


def calculs_de(solution):
    """Les calculs « a = b = … » des lignes de la solution, un par morceau : trois espaces ou
    plus, « : », la fin d'une phrase ou « , qui donne » les séparent ; les mots qui précèdent
    un calcul (« Elle donne 25 + 8 = 33 ») ou qui suivent son résultat (« = 26 réponses »)
    sont ôtés ; une inégalité n'est pas un calcul."""
    calculs = []
    for ligne in solution:
        for m in re.split(r" {3,}|\s:\s|(?<=\d)\.\s+|,\s+qui donne\s+", ligne):
            if "=" not in m or "<=" in m or ">=" in m:
                continue
            m = re.sub(r"^(?:[A-Za-zÀ-ÿ'’]+\s+)+(?=[\d$(-])", "", m.strip())
            m = re.sub(r"(\d°?)\s+[A-Za-zÀ-ÿ'’ ]+\.?$", r"\1", m)
            calculs.append(m.replace("×", "*"))
    return calculs


def verifier_calculs(verifier, ou, calculs):
    """Deux membres voisins de chaque calcul sont égaux (lus comme dans la vérification
    commune). Les fautes passent par `verifier`, celui de l'appelant : lancée comme programme,
    la vérification commune a ses propres listes de fautes, que celles du module importé ne
    sont pas."""
    lecteur = verifier_questions.Lecteur("")
    for texte in calculs:
        for morceau in verifier_questions.morceaux(texte):
            _, lus = verifier_questions.membres_lus(lecteur, morceau)
            for a, b in zip(lus, lus[1:]):
                if a is None or b is None or a.free_symbols or b.free_symbols:
                    continue
                verifier(verifier_questions.egal_numerique(a, b), ou, f"« {texte} » : {a} ≠ {b}")


def verifier_question(q, verifier):
    if q["index"] not in INDICES:
        return False
    ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
    enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
    solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
    tableau = next((t for t in q["tableaux"] if t["nom"] == "t1"), None)
    listes = listes_enonce(enonce)
    verifier_calculs(verifier, ou, calculs_de(solution))
    if q.get("diagramme"):
        verifier_diagramme(verifier, ou, q, enonce, tableau, listes)
        return True
    if any(f["type"] == 38 for f in q["champs"]):
        verifier_tableur(verifier, ou, q, enonce, solution)
        return True
    verifier(q["champs"], ou, "aucun champ")
    lignes = lignes_des_champs(enonce, len(q["champs"]))
    texte_solution = " ".join(solution)
    for k, champ in enumerate(q["champs"]):
        ouk = f"{ou} champ {'abc'[k]}"
        try:
            calcule = calculer(lignes[k], tableau, listes, enonce)
        except (ValueError, ZeroDivisionError, AttributeError, StopIteration) as err:
            verifier(False, ouk, f"réponse non recalculée ({err})")
            continue
        attendu = attendu_du_champ(champ)
        confirme = verifier(attendu == calcule, ouk, f"attendu {attendu}, calculé {calcule}")
        # La solution écrit la réponse (chaque élément d'une liste).
        for v in (calcule if isinstance(calcule, list) else [calcule]):
            confirme &= verifier(re.search(rf"(?<![\d,]){re.escape(ecrit(v))}(?![\d,])", texte_solution)
                                 is not None, ouk, f"la solution n'écrit pas {ecrit(v)}")
        verifier(confirme, ouk, "réponse non confirmée")
    # Tableau tiré : la ligne des effectifs cumulés, quand elle est donnée, est juste.
    if tableau and len(tableau["cellules"]) == 3 and all(c.strip() for c in tableau["cellules"][2]):
        _, _, effectifs, _ = donnees_tableau({"cellules": tableau["cellules"][:2]})
        donnes = [nombre(c) for c in tableau["cellules"][2][1:]]
        verifier(donnes == cumules(effectifs), ou, "ligne des effectifs cumulés fausse")
    return True


def main():
    args = verifier_questions.arguments()
    exercices = set()
    donnees = verifier_questions.lire_questions(args.banc, 8, args.graines)
    verifier_questions.verifier(not donnees["sans_enonce"], "chapitre 8",
                                f"exercices sans énoncé : {donnees['sans_enonce']}")
    for q in donnees["questions"]:
        exercices.add(q["index"])
        try:
            verifier_question(q, verifier_questions.verifier)
        except Exception as err:  # noqa: BLE001
            verifier_questions.verifier(False, f"index {q['index']} question {q['question']}",
                                        f"vérification impossible ({err!r})")
    return verifier_questions.rapport(len(exercices))


if __name__ == "__main__":
    sys.exit(main())
