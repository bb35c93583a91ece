"""Vérification avec sympy des inégalités et des encadrements, pour verifier_questions.py.

Chaque question (sortie de « calvane-banc questions ») qui attend une inégalité ou un
encadrement (genres 40, 41, 42), ou qui fait représenter l'un d'eux sur la droite graduée,
est vérifiée ici ; les autres champs restent au reste de la vérification.

- Inégalité ou encadrement attendu : sa forme (un signe, « < » ou « <= » d'un encadrement,
  des bornes qui sont des nombres) ; son ensemble de solutions en x est celui de la condition
  de l'énoncé (l'inéquation, « si … , alors », « On sait que : … ») ; sinon, pour un
  encadrement tiré d'une valeur approchée, c'est celui de l'arrondi ou de la troncature
  montrée ; sinon la solution le reprend.
- Solution : chaque inégalité ou encadrement en x de ses lignes (opérations en rouge
  comprises) a le même ensemble de solutions que la condition de l'énoncé ; chaque chaîne
  « a = b = c » est juste.
- Droite graduée : la forme et les bornes tirées respectent leurs intervalles, chaque forme
  revient une fois par série, et la solution d'une représentation à réaliser décrit le bon
  côté et les bons crochets.
"""

import re
from collections import defaultdict
from fractions import Fraction

import sympy
from sympy import S, solve_univariate_inequality

from ecrituresympy import balisage_vers_sympy, egaux, saisie_vers_sympy

GENRES = {40: "inégalité", 41: "inégalité stricte", 42: "encadrement"}
# Les exercices d'inégalités, d'inéquations et d'encadrements dont ce module vérifie les
# champs ; les autres (69, les problèmes) ont leur propre vérification.
INDICES = {89, 90, 92, 93, 94, 95, 96, 97, 99, 100, 101, 103, 104, 105, 254}
SIGNES = re.compile(r"(<=|>=|<|>)")
SEPARATEURS = re.compile(
    r"\s(?:donc|soit|et|puis|c'est\$-à\$-dire|alors)\s|\s;\s|\s:\s|\s,\s|,\s+(?=[a-zA-Z])")
# Couleurs et styles du balisage (« $r-7$n ») ; les fractions « $F » restent.
CODES = re.compile(r"\$[A-EG-VX-Za-z]")
RANGS = {"dixième": 1, "centième": 2, "millième": 3}


class Illisible(Exception):
    pass


# ---------------------------------------------------------------------------
# Lecture des conditions


def _membre(texte, saisie, lettre):
    t = texte.strip().rstrip(".").strip()
    if not t:
        raise Illisible(texte)
    try:
        e = saisie_vers_sympy(t) if saisie else balisage_vers_sympy(t)
    except Exception as err:  # noqa: BLE001
        raise Illisible(texte) from err
    if not isinstance(e, sympy.Expr) or e.free_symbols - {sympy.Symbol(lettre)}:
        raise Illisible(texte)
    # Les décimaux écrits sont exacts : 3,135 est 627/200, pas un flottant.
    return sympy.nsimplify(e, rational=True)


def lire_condition(texte, lettre, saisie=False):
    """(membres, signes) d'une inégalité « A < B » ou d'une chaîne « A < B <= C », en sympy.
    `saisie` : texte dans la syntaxe de l'élève, sinon texte balisé."""
    t = CODES.sub("", texte)
    morceaux = SIGNES.split(t)
    if len(morceaux) < 3 or len(morceaux) % 2 == 0:
        raise Illisible(texte)
    membres = [_membre(m, saisie, lettre) for m in morceaux[::2]]
    return membres, morceaux[1::2]


def ensemble(membres, signes, lettre):
    """L'ensemble des x réels qui vérifient toutes les inégalités de la chaîne."""
    x = sympy.Symbol(lettre)
    relation = {"<": sympy.Lt, "<=": sympy.Le, ">": sympy.Gt, ">=": sympy.Ge}
    resultat = S.Reals
    for a, s, b in zip(membres, signes, membres[1:]):
        r = relation[s](a, b)
        if r in (sympy.true, sympy.false):
            resultat = resultat if r else S.EmptySet
            continue
        resultat = resultat.intersect(solve_univariate_inequality(r, x, relational=False))
    return resultat


def avec_lettre(membres, lettre):
    return any(sympy.Symbol(lettre) in m.free_symbols for m in membres)


def conditions_de(ligne, lettre):
    """Les inégalités en x d'une ligne balisée : ses morceaux (« donc », « : »…) qui se lisent
    comme des inégalités portant sur x. Le texte « si … , alors » ou « On sait que : … »
    n'est qu'un morceau de plus."""
    t = re.sub(r"^\s*(?:[abc]\.\s+)?", "", ligne)
    sortie = []
    for m in SEPARATEURS.split(t):
        if not SIGNES.search(m) or "=" in SIGNES.sub("", m):
            continue
        m = re.sub(r"^.*?\bsi\s+", "", m, flags=re.IGNORECASE)
        try:
            membres, signes = lire_condition(m, lettre)
        except Illisible:
            continue
        if avec_lettre(membres, lettre):
            sortie.append((m.strip(), ensemble(membres, signes, lettre)))
    return sortie


def chaines_egalites(ligne, lettre):
    """Les morceaux « a = b = c » d'une ligne (sans « <= » ni « >= »), membres lus."""
    t = re.sub(r"^\s*(?:[abc]\.\s+)?", "", CODES.sub("", ligne))
    for m in SEPARATEURS.split(t):
        if SIGNES.search(m) or "=" not in m:
            continue
        lus = []
        for membre in m.split("="):
            try:
                lus.append(_membre(membre, False, lettre))
            except Illisible:
                lus.append(None)
        yield m.strip(), lus


# ---------------------------------------------------------------------------
# Vérifications d'une question


def lettre_de(attendu):
    lettres = re.findall(r"[a-zA-Z]", attendu.replace("rac", ""))
    return lettres[0] if lettres else "x"


def verifier_forme(ou, champ, verifier):
    """La forme que le correcteur du genre sait lire : un signe (genres 40 et 41, strict pour
    41) avec l'inconnue à gauche et un nombre à droite ; deux signes « < » ou « <= » (genre
    42) autour d'une expression de l'inconnue, la borne de gauche plus petite."""
    genre, attendu = champ["type"], champ["attendu"]
    lettre = lettre_de(attendu)
    try:
        membres, signes = lire_condition(attendu, lettre, saisie=True)
    except Illisible:
        verifier(False, ou, f"{GENRES[genre]} attendue illisible « {attendu} »")
        return None
    x = sympy.Symbol(lettre)
    bornes = membres[1:] if genre != 42 else [membres[0], membres[2]] if len(membres) == 3 else []
    if genre == 42:
        forme = (len(signes) == 2 and all(s in ("<", "<=") for s in signes)
                 and x in membres[1].free_symbols and bornes[0] < bornes[1])
    else:
        forme = len(signes) == 1 and x in membres[0].free_symbols
        forme = forme and not (genre == 41 and "=" in signes[0])
    forme = forme and all(not b.free_symbols for b in bornes)
    verifier(forme, ou, f"« {attendu} » n'a pas la forme d'un(e) {GENRES[genre]}")
    return lettre, ensemble(membres, signes, lettre)


def reference_de(enonce, lettre):
    """La condition de l'énoncé : la première ligne qui se lit comme une inégalité en x."""
    for ligne in enonce:
        conditions = conditions_de(ligne, lettre)
        if conditions:
            return conditions[0]
    return None


def valeur_approchee(enonce):
    """(rang, valeur, arrondi ?) d'un énoncé « L'arrondi au centième d'un » / « nombre x est
    égal à 3,14. », ou None."""
    texte = " ".join(enonce)
    m = re.search(r"(L'arrondi|La troncature) au (\w+) d'un nombre x est égale? à ([\d,]+)\.", texte)
    if not m or m.group(2) not in RANGS:
        return None
    return RANGS[m.group(2)], Fraction(m.group(3).replace(",", ".")), m.group(1) == "L'arrondi"


def verifier_approchee(ou, approchee, ens, verifier):
    n, v, arrondi = approchee
    pas = Fraction(1, 10**n)
    verifier((v / pas).denominator == 1, ou, f"la valeur {v} a plus de {n} décimale(s)")
    bas, haut = (v - pas / 2, v + pas / 2) if arrondi else (v, v + pas)
    attendu = sympy.Interval.Ropen(sympy.Rational(bas), sympy.Rational(haut))
    return verifier(ens == attendu, ou, f"encadrement {ens} au lieu de {attendu}")


def verifier_solution(ou, solution, lettre, reference, verifier):
    for ligne in solution:
        for texte, ens in conditions_de(ligne, lettre):
            if reference is not None:
                verifier(ens == reference[1], ou,
                         f"« {texte} » ({ens}) n'équivaut pas à « {reference[0]} » ({reference[1]})")
        for texte, lus in chaines_egalites(ligne, lettre):
            for a, b in zip(lus, lus[1:]):
                if a is not None and b is not None:
                    verifier(egaux(a, b), ou, f"« {texte} » : {a} ≠ {b}")


def verifier_champs(q, verifier):
    ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
    enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
    solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
    lettre = "x"
    for k, champ in enumerate(q["champs"]):
        if champ["type"] not in GENRES:
            continue
        ouk = f"{ou} champ {'abc'[k]}"
        lu = verifier_forme(ouk, champ, verifier)
        if lu is None:
            continue
        lettre, ens = lu
        reference = reference_de(enonce, lettre)
        approchee = valeur_approchee(enonce)
        reprise = any(ligne.rstrip(".").endswith(champ["attendu"]) for ligne in solution)
        if reference is not None:
            verifier(ens == reference[1], ouk,
                     f"« {champ['attendu']} » ({ens}) n'équivaut pas à « {reference[0]} » ({reference[1]})")
        elif approchee is not None:
            verifier_approchee(ouk, approchee, ens, verifier)
            verifier(reprise, ouk, "la solution ne donne pas l'encadrement attendu")
        else:
            verifier(reprise, ouk, f"« {champ['attendu']} » confirmée par aucun calcul ni reprise")
    verifier_solution(ou, solution, lettre, reference_de(enonce, lettre), verifier)


# ---------------------------------------------------------------------------
# Droite graduée : formes tirées et solutions des représentations à réaliser

FORMES = ["x < a", "x <= a", "x > a", "x >= a", "b < x < a", "b <= x <= a", "b <= x < a",
          "b < x <= a"]
REPRESENTATION = re.compile(r"^(?:(-?\d+) (<=?) )?x (<=?|>=?) (-?\d+)$")


def forme_tiree(texte):
    """(rang de la forme, a, b) d'une inégalité ou d'un encadrement tiré, ou None."""
    m = REPRESENTATION.match(texte.strip().rstrip("."))
    if not m:
        return None
    b, signe_bas, signe, a = m.groups()
    modele = (f"b {signe_bas} x {signe} a" if b is not None else f"x {signe} a")
    if modele not in FORMES:
        return None
    return FORMES.index(modele), int(a), int(b) if b is not None else 0


def verifier_tirage(ou, texte, verifier):
    tire = forme_tiree(texte)
    if not verifier(tire is not None, ou, f"« {texte} » n'est pas une des huit formes"):
        return None
    forme, a, b = tire
    a_droite = forme in (2, 3)
    verifier((-27 <= a <= 17) if a_droite else (-17 <= a <= 27), ou, f"borne a = {a} hors de son intervalle")
    if forme >= 4:
        verifier(-27 <= b <= a - 3, ou, f"borne b = {b} hors de [-27 ; a - 3]")
    return forme


def texte_represente(q):
    """L'inégalité ou l'encadrement d'une question de droite graduée : l'attendu d'une
    lecture, ou ce que l'énoncé demande de représenter."""
    if q["champs"]:
        return q["champs"][0]["attendu"]
    for e in q["enonce"]:
        m = re.search(r"les solutions de l'(?:inégalité|encadrement) : (.+)\.$", e["texte"])
        if m:
            return m.group(1)
    return None


def phrase_crochet(comprise):
    return " est solution : le crochet est tourné vers" if comprise else " n'est pas solution : le crochet"


def verifier_realisation(ou, texte, solution, verifier):
    """La solution d'une représentation à réaliser décrit l'ensemble, le côté et les crochets."""
    # Un blanc devant chaque ligne : une borne se lit comme un nombre entier (« 5 » n'est pas
    # la fin de « 15 »).
    tout = " " + " ".join(solution)
    forme, a, b = forme_tiree(texte)
    verifier(f"Les solutions de  {texte}  sont les nombres" in tout, ou, "la solution ne reprend pas l'énoncé")
    if forme < 4:
        signe = FORMES[forme].split()[1]
        mots = {"<": "strictement inférieurs à", "<=": "inférieurs ou égaux à",
                ">": "strictement supérieurs à", ">=": "supérieurs ou égaux à"}[signe]
        verifier(f"{mots} {a} :" in tout, ou, f"« {texte} » décrit autrement que « {mots} {a} »")
        cote = "droite" if signe[0] == ">" else "gauche"
        verifier(f"part de {a} vers la {cote}" in tout, ou, f"demi-droite qui ne part pas vers la {cote}")
        verifier(f" {a}{phrase_crochet('=' in signe)}" in tout, ou, f"crochet en {a} mal décrit")
    else:
        signe_bas, signe = FORMES[forme].split()[1], FORMES[forme].split()[3]
        verifier(f"compris entre {b} et {a} :" in tout, ou, "encadrement mal décrit")
        verifier(f" {b}{phrase_crochet('=' in signe_bas)}" in tout, ou, f"crochet en {b} mal décrit")
        verifier(f" {a}{phrase_crochet('=' in signe)}" in tout, ou, f"crochet en {a} mal décrit")


def verifier_droite_graduee(questions, verifier):
    """Les questions de droite graduée : celles dont le titre parle de représentation."""
    series = defaultdict(dict)
    for q in questions:
        if q["index"] not in INDICES or "représentation" not in q["titre"]:
            continue
        ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        texte = texte_represente(q)
        if not verifier(texte is not None, ou, "inégalité représentée introuvable"):
            continue
        forme = verifier_tirage(ou, texte, verifier)
        if forme is None:
            continue
        series[(q["index"], q["graine"])][q["question"]] = forme
        if not q["champs"]:
            verifier_realisation(ou, texte, [s["texte"] for s in q["solution"]], verifier)
    for (index, graine), formes in series.items():
        vues = list(formes.values())
        verifier(len(vues) == len(set(vues)), f"index {index} graine {graine}",
                 f"une forme revient dans la série : {[FORMES[f] for f in vues]}")


# ---------------------------------------------------------------------------


def verifier_inegalites(questions, verifier):
    """Vérifie les inégalités et les encadrements des questions ; rend les questions pour le
    reste de la vérification, sans ces champs (une question qui n'avait qu'eux y garde ses
    lignes d'énoncé et de solution)."""
    verifier_droite_graduee(questions, verifier)
    restantes = []
    for q in questions:
        if q["index"] in INDICES and any(c["type"] in GENRES for c in q["champs"]):
            try:
                verifier_champs(q, verifier)
            except Exception as err:  # noqa: BLE001
                verifier(False, f"index {q['index']} question {q['question']}",
                         f"vérification des inégalités impossible ({err!r})")
            q = {**q, "champs": [c for c in q["champs"] if c["type"] not in GENRES]}
        restantes.append(q)
    return restantes
