"""Vérification avec sympy des questions de géométrie dans l'espace (chapitre 11, indices 428
à 470), sur une question de la sortie de « calvane-banc questions ».

Chaque attendu est recalculé à partir des nombres que l'élève lit dans l'énoncé (ou, pour une
série fixe, des données de sa consigne) avec la formule de la grandeur demandée : Pythagore,
volume d'un cylindre π r² h, d'un cône ou d'une pyramide B h / 3, aire d'une sphère 4 π r²,
volume d'une boule 4 π r³ / 3, réduction de rapport k (aires × k², volumes × k³), longueur
d'un parallèle 2 π R cos(latitude). Une valeur exacte doit l'être (« rac(75) », « 12rac(5) »,
« 25pi ») et égale à la valeur exacte ; une valeur arrondie doit être l'arrondi au rang demandé.
Les points que nomme l'énoncé sont des points visibles de la figure, et les tirages restent
dans leurs bornes.
"""

import math
import re

import sympy

from ecrituresympy import saisie_vers_sympy

INDICES = set(range(428, 471))

pi = sympy.pi


def entiers(texte):
    return [int(x) for x in re.findall(r"(?<![\d,])\d+(?![\d,])", texte)]


# Un entier écrit par tranches de trois chiffres (« 83 629 »), comme le programme l'écrit.
ENTIER = r"(\d{1,3}(?: \d{3})+|\d+)"


def lire_entier(m):
    return int(m.group(1).replace(" ", ""))


def tranches(n):
    return f"{int(n):,}".replace(",", " ")


def valeur(texte, nom):
    """Le nombre écrit après « nom = » (virgule décimale permise)."""
    m = re.search(re.escape(nom) + r" = (\d+(?:,\d+)?)", texte)
    return sympy.Rational(m.group(1).replace(",", ".")) if m else None


def arrondi(x, rang=0):
    """x arrondi au rang donné (x n'est jamais sur une moitié dans ces séries)."""
    return round(float(sympy.N(x, 30)), rang)


class Question:
    def __init__(self, q, verifier):
        self.q = q
        self.verifier = verifier
        self.ou = f"index {q['index']} question {q['question']} graine {q['graine']}"
        self.enonce = [e["texte"] for e in sorted(q["enonce"], key=lambda e: e["ligne"])]
        self.texte = "  ".join(self.enonce)
        self.solution = "  ".join(s["texte"] for s in sorted(q["solution"], key=lambda s: s["ligne"]))
        self.points = {p["nom"]: p for p in q.get("figure", [])}

    def faute(self, condition, message):
        return self.verifier(condition, self.ou, message)

    def nombre(self, nom):
        x = valeur(self.texte, nom)
        self.faute(x is not None, f"« {nom} = » introuvable dans l'énoncé")
        return x if x is not None else sympy.Integer(1)

    def exact(self, k, attendu):
        f = self.q["champs"][k]
        self.faute(f["type"] == 43, f"champ {'abc'[k]} : genre {f['type']}, pas une valeur exacte")
        try:
            # « 25pi » : π collé à son coefficient, comme l'élève le tape.
            lu = saisie_vers_sympy(f["attendu"].replace("pi", "π"))
        except Exception as err:  # noqa: BLE001
            self.faute(False, f"champ {'abc'[k]} : « {f['attendu']} » illisible ({err})")
            return
        self.faute(sympy.simplify(lu - attendu) == 0, f"champ {'abc'[k]} : « {f['attendu']} » ≠ {attendu}")
        # Une série fixe n'écrit que le texte attendu ; une série tirée aussi sa valeur.
        self.faute(f["valeur"] == 0 or abs(f["valeur"] - float(attendu)) < 1e-6,
                   f"champ {'abc'[k]} : valeur {f['valeur']} ≠ {attendu}")
        # Une racine de la réponse est simplifiée : pas de facteur carré sous « rac( ) ».
        for n in re.findall(r"rac\((\d+)\)", f["attendu"]):
            self.faute(all(e == 1 for e in sympy.factorint(int(n)).values()) or self.q["index"] in (430, 448, 449, 450),
                       f"champ {'abc'[k]} : « rac({n}) » se simplifie")
        # Un carré parfait est attendu entier.
        for n in re.findall(r"rac\((\d+)\)", f["attendu"]):
            self.faute(not sympy.sqrt(int(n)).is_integer, f"champ {'abc'[k]} : « rac({n}) » est un entier")

    def arrondi(self, k, attendu, rang=0):
        f = self.q["champs"][k]
        v = arrondi(attendu, rang)
        self.faute(abs(f["valeur"] - v) < 1e-9,
                   f"champ {'abc'[k]} : attendu {f['valeur']}, arrondi au rang {rang} de {float(sympy.N(attendu))} : {v}")

    def egal(self, k, attendu):
        f = self.q["champs"][k]
        self.faute(abs(f["valeur"] - float(attendu)) < 1e-9, f"champ {'abc'[k]} : attendu {f['valeur']}, calcul {attendu}")

    def visibles(self, noms):
        for nom in noms:
            p = self.points.get(nom)
            self.faute(p is not None and p.get("visible", True), f"le point {nom} n'est pas visible sur la figure")

    def borne(self, x, bas, haut, nom):
        self.faute(x is not None and bas <= x <= haut, f"{nom} = {x} hors de [{bas} ; {haut}]")

    def solution_finit(self, texte):
        self.faute(texte in self.solution, f"la solution n'écrit pas « {texte} »")


def verifier_question(q, verifier):
    """Vérifie la question si elle est du chapitre 11 ; faux sinon."""
    if q["index"] not in INDICES:
        return False
    Q = Question(q, verifier)
    i = q["index"]
    t = Q.texte
    if i == 430:
        ac, ab = Q.nombre("AC"), Q.nombre("AB")
        Q.borne(ab, 10, 99, "AB")
        Q.faute(0 < ac < ab, f"AC = {ac} n'est pas plus petit que AB = {ab}")
        Q.exact(0, sympy.sqrt(ab**2 - ac**2))
        Q.visibles("ABCO")
    elif i in (432, 436):
        h = int(re.search(r"hauteur (\d+) mm", t).group(1))
        r = int(re.search(r"base est de (\d+) mm", t).group(1))
        Q.borne(h, 50, 79, "h")
        Q.borne(r, 20, 39, "r")
        Q.arrondi(0, pi * r**2 * h / (3 if i == 436 else 1))
        Q.solution_finit(f"$= {tranches(arrondi(pi * r**2 * h / (3 if i == 436 else 1)))}")
    elif i in (433, 437):
        vol = lire_entier(re.search(r"volume de " + ENTIER + r" mm", t))
        r = int(re.search(r"base est de (\d+) mm", t).group(1))
        Q.arrondi(0, (3 if i == 437 else 1) * vol / (pi * r**2))
    elif i in (434, 438):
        vol = lire_entier(re.search(r"volume V de " + ENTIER + r" mm", t))
        h = int(re.search(r"hauteur h est de (\d+) mm", t).group(1))
        b = sympy.Rational(vol * (3 if i == 438 else 1), h)
        Q.egal(0, b)
        Q.faute(b.is_integer, f"l'aire B = {b} n'est pas entière")
        Q.arrondi(1, sympy.sqrt(b / pi))
    elif i in (440, 441):
        a, b, c = Q.nombre("AB"), Q.nombre("AD"), Q.nombre("AE")
        base = a * b if i == 440 else a * b / 2
        Q.egal(0, base)
        Q.egal(1, base * c / 3)
        Q.visibles("ABCDEFGH")
    elif i == 442:
        so, ab = Q.nombre("SO"), Q.nombre("AB")
        Q.egal(0, ab**2)
        Q.egal(1, ab**2 * so / 3)
        Q.visibles("SABCDO")
    elif i == 444:
        justes = {c["texte"] for c in q["cases"] if c["juste"]}
        rayon, distances = 6, {"A": 5, "B": 6, "C": 7}
        attendues = set()
        for p, dist in distances.items():
            if dist == rayon:
                attendues.add(f"{p} est sur la sphère")
            if dist <= rayon:
                attendues.add(f"{p} est dans la boule")
        Q.faute(justes == attendues, f"cases justes {sorted(justes)} au lieu de {sorted(attendues)}")
    elif i in (445, 446):
        r = int(re.search(r"de rayon (\d+) mm", t).group(1))
        Q.arrondi(0, 4 * pi * r**2 if i == 445 else 4 * pi * r**3 / 3)
    elif i in (448, 449, 450):
        if i == 448:
            oa, oi = Q.nombre("OA"), Q.nombre("OI")
            Q.faute(oi < oa, "OI >= OA")
            Q.exact(0, sympy.sqrt(oa**2 - oi**2))
        elif i == 449:
            oa, ia = Q.nombre("OA"), Q.nombre("IA")
            Q.faute(ia < oa, "IA >= OA")
            Q.exact(0, sympy.sqrt(oa**2 - ia**2))
        else:
            oi, ia = Q.nombre("OI"), Q.nombre("IA")
            Q.exact(0, sympy.sqrt(oi**2 + ia**2))
        Q.visibles("ONSIA")
    elif i == 452:
        dims = {"AB": 13, "AE": 9, "AD": 8}
        face = re.search(r"face (\w+)", t).group(1)
        cotes = {"ABFE": (13, 9), "ADHE": (8, 9), "ABCD": (13, 8)}[face]
        Q.faute(all(valeur(t, n) == v for n, v in dims.items()), "dimensions du pavé")
        Q.egal(0, 2 * sum(cotes))
        Q.egal(1, cotes[0] * cotes[1])
        Q.visibles("ABCDEFGHIJKL")
    elif i == 453:
        ai, dj, ad, ae = Q.nombre("AI"), Q.nombre("DJ"), Q.nombre("AD"), Q.nombre("AE")
        ij = sympy.sqrt(ai**2 + (ad - dj)**2)
        Q.exact(0, 2 * (ij + ae))
        Q.exact(1, ij * ae)
        Q.visibles("ABDEIJKL")
    elif i == 454:
        r = int(re.search(r"base est de (\d+) mm", t).group(1))
        Q.arrondi(0, pi * r**2)
    elif i in (456, 457, 458):
        if i == 456:
            ob, oi, ad = Q.nombre("OB"), Q.nombre("OI"), Q.nombre("AD")
            Q.faute(oi < ob, "OI >= OB")
            ab = 2 * sympy.sqrt(ob**2 - oi**2)
            Q.exact(0, ab)
            Q.exact(1, ab * ad)
        elif i == 457:
            ob, ad = Q.nombre("OB"), Q.nombre("AD")
            p = int(re.search(r"périmètre de ABCD est (\d+)", t).group(1))
            ab = sympy.Rational(p, 2) - ad
            Q.faute(0 < ab < 2 * ob, f"AB = {ab} n'est pas une corde de la base")
            Q.exact(0, ab)
            Q.exact(1, sympy.sqrt(ob**2 - (ab / 2)**2))
        else:
            oi, ab, ad = Q.nombre("OI"), Q.nombre("AB"), Q.nombre("AD")
            r2 = oi**2 + (ab / 2)**2
            Q.exact(0, pi * r2)
            Q.exact(1, pi * r2 * ad)
        Q.visibles(["O", "O'", "A", "B", "C", "D", "I"])
    elif i == 460:
        so, sop, r = Q.nombre("SO"), Q.nombre("SO'"), Q.nombre("OA")
        k = sop / so
        Q.faute(0 < k < 1, f"SO' = {sop} n'est pas sur [SO]")
        Q.egal(0, k)
        Q.arrondi(1, k**3 * pi * r**2 * so / 3)
        Q.visibles(["S", "O", "O'"])
    elif i in (461, 462):
        a, b, c = Q.nombre("AB"), Q.nombre("AD"), Q.nombre("AE")
        point = "L" if i == 461 else "K"
        dl = Q.nombre("D" + point)
        base = a * b if i == 461 else a * b / 2
        k = dl / c
        Q.egal(0, base)
        Q.egal(1, k)
        Q.egal(2, k**3 * base * c / 3)
        Q.visibles("ABCDEFGHIJK" + ("L" if i == 461 else ""))
    elif i == 463:
        sa, ab, se = Q.nombre("SA"), Q.nombre("AB"), Q.nombre("SE")
        k = se / sa
        Q.faute(0 < k < 1, "E n'est pas sur [SA]")
        Q.egal(0, k)
        Q.egal(1, k * ab)
        Q.egal(2, (k * ab)**2)
        Q.visibles("SABCDEFGH")
    elif i == 465:
        lat = int(re.search(r"latitude (\d+)°", t).group(1))
        Q.borne(lat, 20, 70, "latitude")
        Q.arrondi(0, 2 * pi * 6370 * sympy.cos(lat * pi / 180))
        Q.visibles("OEMH")
    elif i == 466:
        ab, hm = Q.nombre("AB"), Q.nombre("HM")
        x = sympy.Symbol("x")
        rayon = sympy.solve(sympy.Eq(x**2, (x - hm)**2 + (ab / 2)**2), x)
        Q.faute(len(rayon) == 1 and rayon[0] > hm / 2, f"rayon {rayon}")
        double = 2 * rayon[0]
        Q.faute(not (double.is_integer and double % 2 == 1), f"rayon {rayon[0]} sur une moitié exacte")
        Q.arrondi(0, rayon[0])
        Q.faute(q["champs"][0]["type"] == 1, "le rayon n'est pas attendu entier")
        Q.visibles("OABHM")
    elif i == 467:
        k = sympy.sqrt(sympy.Rational(36, 100))
        Q.egal(0, k)
        Q.egal(1, 100 * (1 - k**3))
    elif i == 469:
        om, os_, osp = 5, 10, sympy.Rational(53, 10)
        Q.faute("OM = 5 cm" in t and "OS = 10 cm" in t and "O'S = 5,3 cm" in t, "données du verre")
        vol = pi * om**2 * os_ / 3
        Q.arrondi(0, vol, 1)
        Q.egal(1, osp / os_)
        Q.arrondi(2, (osp / os_)**3 * vol, 1)
        Q.visibles(["S", "O", "O'", "M"])
    elif i == 470:
        ab, bc = 7, 6
        Q.faute("AB = 7 cm" in t and "BC = 6 cm" in t, "données du jouet")
        ob = sympy.Rational(bc, 2)
        ao = sympy.sqrt(ab**2 - ob**2)
        Q.exact(0, ao)
        Q.arrondi(1, sympy.asin(ob / ab) * 180 / pi)
        Q.faute(q["champs"][1]["type"] == 12, "l'angle n'est pas attendu en degrés (genre 12)")
        Q.arrondi(2, pi * ob**2 * ao / 3 + sympy.Rational(2, 3) * pi * ob**3)
        Q.visibles("ABCO")
    else:
        Q.faute(False, "exercice sans vérification")
    return True
