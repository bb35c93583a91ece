"""Vérification avec sympy des exercices d'équations des chapitres 2 et 3, sur une question
de la sortie de « calvane-banc questions » :
- tests d'une égalité ou d'une inégalité (65, 68) : les valeurs attendues sont celles des
  deux membres pour la valeur donnée de x, et V ou F dit si la relation est vraie ;
- équations à une solution (66, 72 à 75, 253 ; 146, solution exacte avec des racines) :
  la valeur attendue est l'unique solution de l'équation de l'énoncé ; résolution
  assistée (67) : a. la partie demandée du premier membre prise à la solution, b. la
  solution ;
- inégalités (69) : l'inégalité attendue a le premier membre demandé et les mêmes
  solutions que celle de l'énoncé ;
- listes de solutions (77, 85 à 87 ; 147, 149 à 151, avec des racines) : l'ensemble
  attendu est celui des solutions de l'équation de l'énoncé (« pas de solution » :
  l'ensemble vide) ;
- factorisations (78 à 83) : l'expression attendue est égale à E, est un produit et a la
  forme demandée ; la liste attendue est l'ensemble des solutions de E = 0 ;
- les lignes de la solution : dans chaque chaîne « a = b = … », un membre nommé (« E = … »)
  vaut l'expression de l'énoncé, une égalité où paraît x est une équation dont les
  solutions sont des solutions de la question, une égalité de nombres est vraie (sauf la
  contradiction qui conclut une équation sans solution) ; la phrase de conclusion donne
  les solutions attendues.
"""

import re

import sympy

from ecrituresympy import balisage_en_saisie, balisage_vers_sympy, egaux, saisie_vers_sympy

X = sympy.Symbol("x")
E = sympy.Symbol("E")

TESTS = {65, 68}
UNE_SOLUTION = {66, 72, 73, 74, 75, 253, 146}
ASSISTEE = {67}
INEGALITES = {69}
LISTES = {77, 85, 86, 87, 147, 149, 150, 151}
FACTORISATIONS = {78, 79, 80, 81, 82, 83}
INDICES = TESTS | UNE_SOLUTION | ASSISTEE | INEGALITES | LISTES | FACTORISATIONS

# Ce qui sépare deux morceaux d'une ligne : mots de liaison, « ; », « : », « , » suivi d'un
# blanc (une virgule décimale n'en a pas).
SEPARATEURS = re.compile(
    r"\s+(?:donc|soit|ou|pour|alors|et|c'est\$-à\$-dire)\s+|\s+[;:]\s+|,\s+|^\s*Si\s+")
# Un mot de la phrase autour d'un calcul (pas un code de balisage comme « $Fx »).
MOT = re.compile(r"(?<![$A-Za-zÀ-ÿ'])[A-Za-zÀ-ÿ']{2,}")
RELATIONS = (("<=", sympy.Le), (">=", sympy.Ge), ("<", sympy.Lt), (">", sympy.Gt))


class Illisible(Exception):
    pass


def lire(membre, noms=None):
    """Un membre balisé en sympy ; Illisible s'il reste un code ou une lettre autre que x
    (ou qu'un nom connu)."""
    t = membre.replace("$r", "").replace("$n", "").strip().rstrip(".").strip()
    if not t:
        raise Illisible(membre)
    try:
        e = balisage_vers_sympy(t)
    except Exception as err:  # noqa: BLE001
        raise Illisible(membre) from err
    permis = {X} | {sympy.Symbol(n) for n in (noms or {})}
    if not e.free_symbols <= permis:
        raise Illisible(membre)
    # Les décimaux écrits (« 2,5 ») deviennent des rationnels, pour des solutions exactes.
    return sympy.nsimplify(e.subs({sympy.Symbol(n): v for n, v in (noms or {}).items()}),
                           rational=True)


def sans_phrase(membres):
    """Ôte la phrase qui précède le premier membre (« On résout 2 x -5 ») et celle qui suit
    le dernier (« -8 est impossible »)."""
    membres = list(membres)
    mots = list(MOT.finditer(membres[0]))
    if mots:
        membres[0] = membres[0][mots[-1].end():]
    m = MOT.search(membres[-1])
    if m:
        membres[-1] = membres[-1][:m.start()]
    return membres


def morceaux(ligne):
    t = re.sub(r"^\s*[abc]\.\s+", "", ligne)
    return [m for m in SEPARATEURS.split(t) if m and m.strip()]


def relation(texte):
    """(membre gauche, signe, membre droit) d'une inégalité écrite, ou None."""
    for signe, _ in RELATIONS:
        if signe in texte:
            gauche, droite = texte.split(signe, 1)
            return gauche, signe, droite
    return None


def ensemble_relation(gauche, signe, droite):
    fabrique = dict(RELATIONS)[signe]
    return sympy.solveset(fabrique(gauche, droite), X, sympy.S.Reals)


def solutions_equation(gauche, droite):
    return sympy.solveset(sympy.Eq(gauche, droite), X, sympy.S.Reals)


def exact(v):
    return sympy.nsimplify(v, rational=True, tolerance=1e-12)


def liste_attendue(texte):
    """L'ensemble d'une liste de solutions attendue, et faux si elle a un doublon."""
    if re.sub(r"\s", "", texte).upper() == "PASDESOLUTION":
        return sympy.S.EmptySet, True
    valeurs = [exact(saisie_vers_sympy(v)) for v in texte.split(";") if v.strip()]
    return sympy.FiniteSet(*valeurs), len(set(valeurs)) == len(valeurs)


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.verifier = verifier
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]
        self.champs = q["champs"]
        self.noms = {}
        self.equation = None
        self.relation = None
        self.valeur_x = None
        for texte in self.enonce:
            self._lire_enonce(texte)

    def _lire_enonce(self, texte):
        m = re.match(r"^Pour x = (.+) :$", texte)
        if m:
            self.valeur_x = lire(m.group(1))
            return
        donnee = texte.split(" : ")[-1]
        rel = relation(donnee)
        if rel is not None:
            try:
                self.relation = (lire(rel[0]), rel[1], lire(rel[2]))
            except Illisible:
                pass
            return
        if donnee.count("=") != 1:
            return
        gauche, droite = donnee.split("=")
        # « E = … » nomme l'expression la première fois ; ensuite « E = 0 » est une équation.
        if re.fullmatch(r"\s*[A-Z]\s*", gauche) and gauche.strip() not in self.noms:
            try:
                self.noms[gauche.strip()] = lire(droite)
            except Illisible:
                pass
            return
        try:
            g, d = lire(gauche, self.noms), lire(droite, self.noms)
        except Illisible:
            return
        if X in g.free_symbols | d.free_symbols:
            self.equation = (g, d)

    def faute(self, condition, message):
        return self.verifier(condition, self.ou, message)

    # ---- Les lignes de la solution ----

    def chaines(self, attendues):
        """Vérifie les égalités et comparaisons de la solution ; `attendues` : l'ensemble des
        solutions de la question (None quand x n'y paraît pas)."""
        verifiees = 0
        for ligne in self.solution:
            for morceau in morceaux(ligne):
                if "<" in morceau or ">" in morceau:
                    verifiees += self._comparaison(ligne, morceau)
                elif "=" in morceau:
                    verifiees += self._chaine(ligne, morceau, attendues)
        self.faute(verifiees > 0, "aucune égalité vérifiable dans la solution")

    def _chaine(self, ligne, morceau, attendues):
        membres = sans_phrase(morceau.split("="))
        nom = membres[0].strip()
        try:
            lus = [lire(m, self.noms) for m in membres]
        except Illisible as err:
            self.faute(False, f"« {ligne} » : membre illisible « {err} »")
            return 0
        if nom in self.noms:
            for m, e in zip(membres[1:], lus[1:]):
                self.faute(egaux(e, self.noms[nom]), f"« {ligne} » : {nom} ≠ {m.strip()}")
            return 1
        sans_solution = attendues == sympy.S.EmptySet
        for a, b in zip(lus, lus[1:]):
            if X not in a.free_symbols | b.free_symbols:
                self.faute(egaux(a, b) or sans_solution, f"« {ligne} » : {a} ≠ {b}")
                continue
            s = solutions_equation(a, b)
            self.faute(attendues is not None and s.is_subset(attendues)
                       and (s != sympy.S.EmptySet or sans_solution),
                       f"« {ligne} » : {a} = {b} a pour solutions {s}, la question {attendues}")
        return 1

    def _comparaison(self, ligne, morceau):
        gauche, signe, droite = relation(morceau)
        gauche, droite = sans_phrase([gauche, droite])
        try:
            g, d = lire(gauche), lire(droite)
        except Illisible as err:
            self.faute(False, f"« {ligne} » : membre illisible « {err} »")
            return 0
        if X in g.free_symbols | d.free_symbols:
            self.faute(self.relation is not None
                       and ensemble_relation(g, signe, d) == ensemble_relation(*self.relation),
                       f"« {ligne} » : {g} {signe} {d} n'a pas les solutions de l'énoncé")
        else:
            self.faute(bool(dict(RELATIONS)[signe](g, d)),
                       f"« {ligne} » : {g} {signe} {d} est faux")
        return 1

    def conclusion(self, attendues):
        """La phrase qui donne les solutions trouvées : les mêmes que celles attendues."""
        for ligne in self.solution:
            if "pas de solution" in ligne:
                self.faute(attendues == sympy.S.EmptySet,
                           f"« {ligne} » : la question a {attendues}")
                return
            m = re.search(r"(?:solutions sont|pour solutions|seule solution\s*[:,])\s*(.+)$", ligne)
            if m:
                liste = m.group(1).strip().rstrip(".").strip()
                valeurs = re.split(r"\s+et\s+|\s*,\s+|\s+;\s+", liste)
                try:
                    trouvees = sympy.FiniteSet(*[lire(v) for v in valeurs])
                except Illisible:
                    self.faute(False, f"« {ligne} » : solutions illisibles")
                    return
                self.faute(trouvees == attendues,
                           f"« {ligne} » : {trouvees} au lieu de {attendues}")
                return
        self.faute(False, "pas de phrase de conclusion dans la solution")

    def dernier_membre(self, ligne):
        return lire(sans_phrase(morceaux(ligne)[-1].split("="))[-1])

    # ---- Par famille ----

    def test_relation(self):
        if self.relation is None and self.equation is not None:
            self.relation = (self.equation[0], "=", self.equation[1])
        if not self.faute(self.relation is not None and self.valeur_x is not None,
                          "relation ou valeur de x introuvable dans l'énoncé"):
            return
        g, signe, d = self.relation
        vg, vd = g.subs(X, self.valeur_x), d.subs(X, self.valeur_x)
        a, b, c = self.champs
        self.faute(abs(a["valeur"] - vg) < 1e-9, f"membre de gauche {vg}, attendu {a['valeur']}")
        self.faute(abs(b["valeur"] - vd) < 1e-9, f"membre de droite {vd}, attendu {b['valeur']}")
        vraie = bool(sympy.Eq(vg, vd) if signe == "=" else dict(RELATIONS)[signe](vg, vd))
        vf = ("V", 0) if vraie else ("F", 1)
        self.faute(c["type"] == 30 and (c["attendu"], c["valeur"]) == vf,
                   f"c. « {c['attendu']} » ({c['valeur']}) alors que la relation est {vraie}")
        self.chaines(None)
        for ligne, champ in (("gauche", a), ("droite", b)):
            texte = next((t for t in self.solution if f"Membre de {ligne}" in t), None)
            fini = texte is not None and abs(self.dernier_membre(texte) - champ["valeur"]) < 1e-9
            self.faute(fini, f"la solution ne finit pas le membre de {ligne} sur {champ['valeur']}")
        fin = self.solution[-1]
        self.faute(("vraie" in fin) == vraie and ("fausse" in fin) != vraie,
                   f"« {fin} » alors que la relation est {vraie}")

    def une_solution(self):
        if not self.faute(self.equation is not None, "équation introuvable dans l'énoncé"):
            return None
        champ = self.champs[-1]
        # Une valeur exacte demandée (genre 43) est attendue par son écriture.
        v = saisie_vers_sympy(champ["attendu"]) if champ["type"] == 43 else exact(champ["valeur"])
        s = solutions_equation(*self.equation)
        self.faute(s == sympy.FiniteSet(v),
                   f"{self.equation[0]} = {self.equation[1]} : {s}, attendu {v}")
        self.chaines(s)
        self.faute(abs(self.dernier_membre(self.solution[-1]) - v) < 1e-9,
                   f"la solution ne finit pas sur {v}")
        return v

    def assistee(self):
        v = self.une_solution()
        partie = next((t for t in self.enonce if t.startswith("a. Donner la valeur de ")), None)
        if v is None or not self.faute(partie is not None, "partie à calculer introuvable"):
            return
        valeur = lire(partie[len("a. Donner la valeur de "):]).subs(X, v)
        self.faute(abs(self.champs[0]["valeur"] - valeur) < 1e-9,
                   f"« {partie} » : {valeur}, attendu {self.champs[0]['valeur']}")
        a = next((t for t in self.solution if t.startswith("a. ")), "")
        self.faute(a and abs(self.dernier_membre(a) - valeur) < 1e-9,
                   f"a. la solution ne finit pas sur {valeur}")

    def inegalite(self):
        phrase = next((t for t in self.enonce if t.startswith("Si ")), "")
        m = re.match(r"^Si\s+(.+?)\s+,\s+alors\s+(.+?)\s+\.\.\.\.$", phrase)
        if not self.faute(m is not None, "phrase « Si … , alors … » introuvable"):
            return
        rel = relation(m.group(1))
        self.relation = (lire(rel[0]), rel[1], lire(rel[2]))
        attendu = relation(self.champs[0]["attendu"])
        self.faute(egaux(lire(attendu[0]), lire(m.group(2))),
                   f"« {self.champs[0]['attendu']} » ne commence pas par {m.group(2)}")
        self.faute(ensemble_relation(lire(attendu[0]), attendu[1], lire(attendu[2]))
                   == ensemble_relation(*self.relation),
                   f"« {self.champs[0]['attendu']} » n'a pas les solutions de {m.group(1)}")
        self.chaines(None)

    def liste(self, champ, equation):
        attendues, sans_doublon = liste_attendue(champ["attendu"])
        self.faute(champ["type"] == 39 and sans_doublon,
                   f"liste « {champ['attendu']} » : genre ou doublon")
        s = solutions_equation(*equation)
        self.faute(s == attendues, f"{equation[0]} = {equation[1]} : {s}, attendu {attendues}")
        self.chaines(s)
        self.conclusion(s)

    def factorisation(self, verifier_forme):
        if not self.faute("E" in self.noms and self.equation is not None,
                          "E ou E = 0 introuvable"):
            return
        a, b = self.champs
        try:
            produit = saisie_vers_sympy(a["attendu"])
        except Exception:  # noqa: BLE001
            self.faute(False, f"« {a['attendu']} » illisible")
            return
        self.faute(a["type"] == 16 and egaux(produit, self.noms["E"]),
                   f"« {a['attendu']} » n'est pas égal à E = {self.noms['E']}")
        # Les facteurs où paraît x, avec leur exposant : au moins deux, tous du premier degré.
        bases = [f.as_base_exp() for f in sympy.Mul.make_args(produit) if X in f.free_symbols]
        self.faute(sum(e for _, e in bases) >= 2 and all(sympy.degree(b, X) == 1 for b, _ in bases),
                   f"« {a['attendu']} » n'est pas un produit de facteurs du premier degré")
        verifier_forme(f"{self.ou} champ a", a["attendu"], a["lettres"], 16, self.noms["E"])
        self.liste(b, self.equation)


def verifier(q, verifier, verifier_forme):
    """Vérifie la question si elle est d'un exercice d'équations des chapitres 2 et 3 ; faux sinon.
    `verifier`(condition, où, message) compte et note les fautes ; `verifier_forme` vérifie
    qu'une forme factorisée est acceptée telle quelle et complète."""
    index = q["index"]
    if index not in INDICES:
        return False
    question = Question(q, verifier)
    try:
        if index in TESTS:
            question.test_relation()
        elif index in UNE_SOLUTION:
            question.une_solution()
        elif index in ASSISTEE:
            question.assistee()
        elif index in INEGALITES:
            question.inegalite()
        elif index in LISTES:
            if question.faute(question.equation is not None, "équation introuvable dans l'énoncé"):
                question.liste(q["champs"][0], question.equation)
        else:
            question.factorisation(verifier_forme)
    except Illisible as err:
        question.faute(False, f"texte illisible « {err} »")
    return True
