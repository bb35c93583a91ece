"""Vérification des questions du chapitre 5 : proportionnalité, changements d'unités,
échelles, fonctions linéaires et pourcentages, graphiques, grandeurs composées.

Importé par verifier_questions.py, qui lui passe chaque question. Les membres d'une égalité
peuvent porter des unités (« 3,5 m² = 35 000 cm² », « 12 L/min * 135 min = 1 620 L »,
« 3 h 28 min 53 s ») : chaque unité est remplacée par sa valeur dans les unités de base
(mètre, seconde, gramme, watt, voyageur), écrites avec des lettres grecques, si bien que deux
membres voisins doivent être égaux, unités comprises. Un champ est confirmé par le dernier
membre de sa partie de la solution (« a. », « b. », « c. »), lu dans l'unité où il est écrit
(une durée, en secondes), par une ligne « a = … » pour un champ nommé par une lettre, par un
arrondi « 4,2 km $= 4 km », par la phrase « f est linéaire » ou « n'est pas linéaire » pour
« O » ou « N », et pour les graphiques par la droite de la figure (par l'origine et le point
K).
"""

import re

import sympy

from ecrituresympy import balisage_en_saisie, egaux, saisie_vers_sympy, _vers_sympy

INDICES = {199, 205, 206, 207, 208, 210, 211, 212, 214, 215, 216, 217, 218, 219, 220, 221, 222,
           224, 225, 226, 227, 228, 230, 231, 233, 234, 235, 236, 237, 238, 240, 241, 250, 251}

LONGUEUR, TEMPS, MASSE, PUISSANCE, VOYAGEUR = (sympy.Symbol(c, positive=True) for c in "λτμων")
SYMBOLES = {str(s): s for s in (LONGUEUR, TEMPS, MASSE, PUISSANCE, VOYAGEUR)}
DIMENSIONS = set(SYMBOLES.values())

_l, _t, _m = "λ", "τ", "μ"
# Unités, des plus longues aux plus courtes pour que « km/h » passe avant « km » et « h ».
UNITES = {
    "voyageurs-kilomètres": f"(ν*1000*{_l})", "tonnes-kilomètres": f"(1000000*{_m}*1000*{_l})",
    "voyageurs": "(ν)", "passagers": "(ν)",
    "km/h": f"(1000*{_l}/(3600*{_t}))", "m/min": f"({_l}/(60*{_t}))", "m/s": f"({_l}/{_t})",
    "L/min": f"({_l}**3/1000/(60*{_t}))", "g/cm³": f"({_m}/({_l}/100)**3)",
    "km²": f"(1000*{_l})**2", "hm²": f"(100*{_l})**2", "dm²": f"({_l}/10)**2",
    "cm²": f"({_l}/100)**2", "mm²": f"({_l}/1000)**2", "m²": f"({_l})**2",
    "m³": f"({_l})**3", "dm³": f"({_l}/10)**3", "cm³": f"({_l}/100)**3", "mm³": f"({_l}/1000)**3",
    "kWh": f"(1000*ω*3600*{_t})", "kW": "(1000*ω)", "W": "(ω)",
    "ha": f"(10000*{_l}**2)", "hL": f"({_l}**3/10)", "dL": f"({_l}**3/10000)", "L": f"({_l}**3/1000)",
    "km": f"(1000*{_l})", "hm": f"(100*{_l})", "dm": f"({_l}/10)", "cm": f"({_l}/100)",
    "mm": f"({_l}/1000)", "m": f"({_l})",
    "min": f"(60*{_t})", "h": f"(3600*{_t})", "s": f"({_t})",
    "kg": f"(1000*{_m})", "g": f"({_m})", "t": f"(1000000*{_m})",
    "€": "1", "%": "1",
}
_NOMS_UNITES = "|".join(re.escape(u) for u in sorted(UNITES, key=len, reverse=True))
UNITE = re.compile(r"(?<=[\d\s)])(" + _NOMS_UNITES + r")(?=$|[\s)*/+\-.,;])")
# Un nombre et son unité forment un seul facteur : « 45 km $: 1,5 h ».
NOMBRE_UNITE = re.compile(r"(\d+(?: \d{3})*(?:,\d+)?) (" + _NOMS_UNITES + r")(?=$|[\s)*/+\-.,;])")
DUREE = re.compile(r"\d+(?:,\d+)? (?:h|min|s)(?: \d+(?:,\d+)? (?:min|s))+")
SEPARATEURS = re.compile(
    r"\s(?:donc|soit|et|puis|alors|pour)\s|\s;\s|\s:\s|\s{3,}")


def _sans_balises(texte):
    # Le cube s'écrit en exposant balisé (« cm$03$1 ») comme le caractère « ³ ».
    t = texte.replace("$03$1", "³")
    t = t.replace("$g:$N", "/").replace("$:", "/").replace("$*", "*").replace("$-", "-")
    return t.replace("$(", "(").replace("$)", ")")


def lire(membre, lettres=""):
    """Le membre en sympy, unités remplacées ; None s'il reste un mot ou une lettre
    inconnue."""
    t = _sans_balises(membre.strip().rstrip(".").strip())
    if not t:
        return None
    t = DUREE.sub(lambda m: "(" + re.sub(r"(?<=[hns]) (?=\d)", " + ", m.group(0)) + ")", t)
    t = NOMBRE_UNITE.sub(lambda m: "(" + m.group(1) + "*" + UNITES[m.group(2)] + ")", t)
    t = UNITE.sub(lambda m: UNITES[m.group(1)], t)
    t = t.replace("³", "^3")
    try:
        t = balisage_en_saisie(t)
    except ValueError:
        return None
    reste = re.sub(r"[λτμων]", "", t)
    if re.search(r"[A-Za-zà-ü]", re.sub(f"[{lettres}]", "", reste)) if lettres else re.search(r"[A-Za-zà-ü]", reste):
        return None
    try:
        return _vers_sympy(t, SYMBOLES)
    except Exception:  # noqa: BLE001
        return None


def morceaux(texte):
    t = re.sub(r"^\s*(?:[abc]\.\s+)?", "", texte)
    return [m.split("=") for m in SEPARATEURS.split(t) if "=" in m and "$=" not in m]


def valeur_ecrite(membre):
    """Le nombre d'un membre dans l'unité où il est écrit (unités remplacées par 1)."""
    return lire(UNITE.sub("", _sans_balises(membre.strip().rstrip("."))), "x")


# Valeurs quelconques des unités de base et de x, pour comparer deux membres en nombres.
ESSAI = {LONGUEUR: 1.37, TEMPS: 2.21, MASSE: 0.83, PUISSANCE: 1.91, VOYAGEUR: 3.07,
         sympy.Symbol("x"): 1.53}


def meme_grandeur(a, b):
    """Vrai, faux, ou None quand la comparaison n'a pas de sens (une unité d'un seul côté,
    une lettre d'un seul côté)."""
    if (a.free_symbols - DIMENSIONS) != (b.free_symbols - DIMENSIONS):
        return None
    if bool(a.free_symbols & DIMENSIONS) != bool(b.free_symbols & DIMENSIONS):
        return None
    if b != 0 and (sympy.simplify(a / b).free_symbols & DIMENSIONS):
        return False
    va, vb = complex(sympy.N(a.subs(ESSAI))), complex(sympy.N(b.subs(ESSAI)))
    return abs(va - vb) <= 1e-9 * max(1.0, abs(va), abs(vb))


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.verifier = verifier
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.solution = [s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"])]

    def controle(self, condition, message, champ=None):
        ou = self.ou if champ is None else f"{self.ou} champ {'abc'[champ]}"
        return self.verifier(condition, ou, message)

    def egalites(self):
        for texte in self.enonce + self.solution:
            for morceau in morceaux(texte):
                lus = [lire(m, "x") for m in morceau]
                for a, b in zip(lus, lus[1:]):
                    if a is None or b is None:
                        continue
                    juste = meme_grandeur(a, b)
                    if juste is not None:
                        self.controle(juste, f"« {texte} » : {a} ≠ {b}")

    def parties(self):
        sortie, p = {}, 0
        for ligne in self.solution:
            m = re.match(r"^\s*([abc])\.\s", ligne)
            if m:
                p = "abc".index(m.group(1))
            sortie.setdefault(p, []).append(ligne)
        return sortie

    def dernier_membre(self, lignes):
        dernier = None
        for texte in lignes:
            for morceau in morceaux(texte):
                if lire(morceau[-1], "x") is not None:
                    dernier = morceau[-1]
        return dernier

    def confirmer(self, k, champ, lignes):
        genre, attendu, valeur = champ["type"], champ["attendu"], champ["valeur"]
        texte = " ".join(lignes)
        if genre == 35:
            lineaire = "n'est pas linéaire" not in texte and "est linéaire" in texte
            return self.controle(attendu == ("O" if lineaire else "N"), f"« {attendu} » alors que "
                                 f"la solution dit « {'est' if lineaire else 'n’est pas'} linéaire »", k)
        if genre in (16, 17):
            e = saisie_vers_sympy(attendu)
            dernier = self.dernier_membre(lignes)
            lu = lire(dernier, "x") if dernier else None
            return self.controle(lu is not None and egaux(e, lu),
                                 f"la solution finit sur « {dernier} », pas sur « {attendu} »", k)
        cible = sympy.nsimplify(valeur, rational=True, tolerance=1e-12)
        # Un champ nommé par une lettre (« a : ») : une ligne « a = … = valeur ».
        for ligne in self.solution:
            for morceau in morceaux(ligne):
                if morceau[0].strip() == "abc"[k] and len(morceau) > 1:
                    v = valeur_ecrite(morceau[-1])
                    if v is not None and abs(float(v - cible)) < 1e-9:
                        return True
        # Un arrondi « 4,2 km $= 4 km ».
        for m in re.finditer(r"([\d ,]+\s?\S*) \$= ([\d ,]+)", texte):
            approchee, arrondie = valeur_ecrite(m.group(1)), valeur_ecrite(m.group(2))
            if approchee is not None and arrondie is not None and abs(float(arrondie - cible)) < 1e-9:
                return self.controle(abs(float(approchee - arrondie)) <= 0.5,
                                     f"{approchee} n'arrondit pas à {arrondie}", k)
        dernier = self.dernier_membre(lignes)
        if dernier is None:
            return self.controle(False, f"réponse attendue « {attendu or valeur} » confirmée par aucun calcul", k)
        if genre == 37:
            v = lire(dernier)
            v = v.subs(TEMPS, 1) if v is not None else None
        else:
            v = valeur_ecrite(dernier)
        return self.controle(v is not None and abs(float(v - cible)) < 1e-9,
                             f"la solution finit sur « {dernier} », pas sur {cible}", k)

    def champs(self):
        par_partie = self.parties()
        seul = len(self.q["champs"]) == 1
        for k, champ in enumerate(self.q["champs"]):
            if champ["attendu"] and champ["type"] not in (16, 17, 35, 37):
                a = saisie_vers_sympy(champ["attendu"])
                self.controle(abs(float(a) - champ["valeur"]) < 1e-9,
                              f"« {champ['attendu']} » ≠ {champ['valeur']}", k)
            self.confirmer(k, champ, par_partie.get(0 if seul else k, []))

    def graphique(self):
        """225 et 226 : la droite passe par l'origine et par K ; les réponses en découlent."""
        k = next((p for p in self.q["figure"] if p["nom"] == "K"), None)
        if not self.controle(k is not None and k["x"] != 0, "point K de la droite absent"):
            return
        a = sympy.Rational(round(k["y"]), round(k["x"]))
        texte = " ".join(self.enonce)
        champs = self.q["champs"]
        if self.q["index"] == 226:
            self.controle(abs(champs[0]["valeur"] - float(a)) < 1e-9, f"coefficient {a} ≠ {champs[0]['valeur']}")
            return
        x1 = int(re.search(r"Lire l'image de (-?\d+)", texte).group(1))
        y2 = int(re.search(r"dont l'image est (-?\d+)", texte).group(1))
        self.controle(abs(champs[0]["valeur"] - float(a * x1)) < 1e-9, f"f({x1}) = {a * x1}", 0)
        self.controle(abs(champs[1]["valeur"] - float(y2 / a)) < 1e-9, f"f({y2 / a}) = {y2}", 1)
        # Chaque « f(x) = y » de la solution est sur la droite.
        for m in re.finditer(r"f\((-?\d+)\) = (-?\d+)", " ".join(self.solution)):
            self.controle(a * int(m.group(1)) == int(m.group(2)), f"f({m.group(1)}) ≠ {m.group(2)}")
        for x, y in ((x1, champs[0]["valeur"]), (champs[1]["valeur"], y2)):
            self.controle(max(abs(x), abs(y)) <= 10, f"({x} ; {y}) hors du quadrillage")

    def cases(self):
        if self.q["cases"]:
            self.controle(any(c["juste"] for c in self.q["cases"]), "aucune case juste")
        if self.q["index"] in (224, 228):
            self.graphiques_des_cases()

    def graphiques_des_cases(self):
        """224 : une case est juste quand les points tracés de son graphique sont sur une
        droite par l'origine de son repère ; 228 : quand cette droite monte."""
        points = {p["nom"]: (p["x"], p["y"]) for p in self.q["figure"]}
        for c in self.q["cases"]:
            i = c["numero"]
            ox, oy = points[f"O{i}"]
            trace = [(x - ox, y - oy) for n, (x, y) in points.items() if n.startswith(f"g{i - 1}_")]
            if not self.controle(len(trace) >= 2, f"graphique {i} sans tracé"):
                continue
            x0, y0 = trace[-1]
            droite_origine = all(abs(x * y0 - y * x0) < 1e-9 for x, y in trace)
            if self.q["index"] == 224:
                self.controle(c["juste"] == droite_origine,
                              f"case {i} {'juste' if c['juste'] else 'fausse'} pour un graphique "
                              f"{'' if droite_origine else 'qui n’est pas une '}droite par l'origine")
            else:
                montante = (trace[-1][1] - trace[0][1]) * (trace[-1][0] - trace[0][0]) > 0
                self.controle(droite_origine, f"graphique {i} : pas une droite par l'origine")
                self.controle(c["juste"] == montante, f"case {i} : coefficient de signe contraire")


def verifier_question(q, verifier):
    """Vérifie la question si elle est du chapitre 5 (hors révisions) ; rend vrai alors."""
    if q["index"] not in INDICES:
        return False
    qu = Question(q, verifier)
    try:
        qu.egalites()
        if q["index"] in (225, 226):
            qu.graphique()
        else:
            qu.champs()
        qu.cases()
    except Exception as err:  # noqa: BLE001
        qu.controle(False, f"vérification impossible ({err!r})")
    return True
