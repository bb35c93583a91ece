#!/usr/bin/env python3
"""Vérifie « calvane-banc feuille » de bout en bout.

- la même commande, lancée deux fois, donne les mêmes questions et le même nombre de pages ;
  une autre graine donne une autre feuille ;
- le PDF est un document de deux parties (énoncés, puis corrigé sur une nouvelle page) ;
- la réponse du corrigé de chaque question est jugée exacte par le programme : la feuille le
  dit, et « calvane-banc exercice », rejoué sur la même question avec la même graine et la
  réponse du corrigé (textes des champs ou cases), le confirme ;
- une feuille tirée de tout le registre s'écrit aussi, tous corrigés exacts ;
- le PDF de la même commande est le même, octet pour octet ;
- l'indice d'un thème choisit ses exercices ; moins de questions offertes que demandées est
  dit sur la sortie d'erreur ; l'aide de « feuille » et la liste des exercices sont en
  français ; aucun message de Qt n'arrive sur le terminal ;
- de mauvais arguments sortent avec 2.

Usage : verifier_feuille.py CALVANE_BANC DOSSIER_TEMPORAIRE
"""

import json
import pathlib
import re
import subprocess
import sys

BANC = sys.argv[1]
DOSSIER = pathlib.Path(sys.argv[2])
DOSSIER.mkdir(parents=True, exist_ok=True)
echecs = []


def banc(*arguments):
    return subprocess.run([BANC, *arguments], capture_output=True, text=True, timeout=600)


def feuille(nom, *arguments):
    pdf = DOSSIER / f"{nom}.pdf"
    r = banc("feuille", *arguments, "--pdf", str(pdf))
    if r.returncode != 0:
        echecs.append(f"{nom} : code {r.returncode}\n{r.stderr}")
        return None, pdf
    return json.loads(r.stdout), pdf


def sans_fichier(rapport):
    return {k: v for k, v in rapport.items() if k != "pdf"}


def pages_du_pdf(pdf):
    return len(re.findall(rb"/Type\s*/Page(?!s)", pdf.read_bytes()))


def verifier_corriges(nom, rapport):
    for q in rapport["questions"]:
        ou = f"{nom}, question {q['numero']} (exercice {q['index']}, question {q['question']})"
        if not q["exacte"] or q["verdict"] != 1:
            echecs.append(f"{ou} : corrigé jugé {q['verdict']}")
            continue
        if q.get("a_placer"):
            continue  # des points à placer avant les champs : seule la feuille les place
        rejouer = ["exercice", str(q["index"]), "--graine", str(q["graine"]),
                   "--question", str(q["question"])]
        if q["reponses"]:
            rejouer += [f"--reponse={r}" for r in q["reponses"]]
        elif q["cases"]:
            rejouer += ["--cases", ",".join(str(c) for c in q["cases"])]
        else:
            continue  # réponse donnée sur la figure : seule la feuille peut la soumettre
        r = banc(*rejouer)
        if r.returncode != 0 or json.loads(r.stdout).get("verdict") != 1:
            echecs.append(f"{ou} : « exercice » ne juge pas exacte la réponse du corrigé "
                          f"{q['reponses'] or q['cases']} : {r.stdout.strip()} {r.stderr.strip()}")


# La feuille de référence, deux fois.
premiere, pdf1 = feuille("chapitre1_graine7_a", "--chapitre", "1", "--questions", "10",
                         "--graine", "7")
seconde, pdf2 = feuille("chapitre1_graine7_b", "--chapitre", "1", "--questions", "10",
                        "--graine", "7")
if premiere and seconde:
    if sans_fichier(premiere) != sans_fichier(seconde):
        echecs.append("la même commande a donné deux feuilles différentes")
    if pdf1.read_bytes() != pdf2.read_bytes():
        echecs.append("la même commande a donné deux PDF qui diffèrent octet pour octet")
    if len(premiere["questions"]) != 10:
        echecs.append(f"{len(premiere['questions'])} questions au lieu de 10")
    paires = [(q["index"], q["question"]) for q in premiere["questions"]]
    if len(set(paires)) != len(paires):
        echecs.append(f"une question est posée deux fois : {paires}")
    if premiere["pages_enonces"] < 1 or premiere["pages_corrige"] < 1:
        echecs.append(f"feuille sans ses deux parties : {premiere['pages_enonces']} page(s) "
                      f"d'énoncés, {premiere['pages_corrige']} de corrigé")
    if not pdf1.read_bytes().startswith(b"%PDF"):
        echecs.append(f"{pdf1} n'est pas un PDF")
    elif pages_du_pdf(pdf1) != premiere["pages"]:
        echecs.append(f"{pages_du_pdf(pdf1)} pages dans le PDF, {premiere['pages']} annoncées")
    verifier_corriges("chapitre 1, graine 7", premiere)

    autre, _ = feuille("chapitre1_graine8", "--chapitre", "1", "--questions", "10",
                       "--graine", "8")
    if autre and [q["index"] for q in autre["questions"]] == [q["index"] for q in
                                                                premiere["questions"]]:
        echecs.append("les graines 7 et 8 donnent les mêmes exercices")

# Un seul exercice par son indice : ses questions, chacune une fois.
un, _ = feuille("exercice52", "--exercice", "52", "--questions", "3", "--graine", "2")
if un:
    if {q["index"] for q in un["questions"]} != {52} or len(
            {q["question"] for q in un["questions"]}) != len(un["questions"]):
        echecs.append(f"--exercice 52 : {un['questions']}")
    verifier_corriges("exercice 52", un)

# Tout le registre : figures, cases, droites graduées, tableaux.
tout, _ = feuille("registre", "--questions", "40", "--graine", "3")
if tout:
    verifier_corriges("tout le registre", tout)
    # Aucune phrase qui ne parle qu'à l'élève devant l'écran.
    for q in tout["questions"]:
        for ligne in q["enonce_papier"]:
            for ecran in ("souris", "Sélectionner", "choisies au hasard", "point$-virgule",
                          "Supégal"):
                if ecran in ligne:
                    echecs.append(f"exercice {q['index']} : « {ligne} » sur la feuille")

# Mauvais arguments.
for arguments, message in [
    (["--chapitre", "1"], "--pdf"),
    (["--questions", "0", "--pdf", str(DOSSIER / "x.pdf")], "--questions"),
    (["--chapitre", "15", "--pdf", str(DOSSIER / "x.pdf")], "--chapitre"),
    (["--exercice", "-1", "--pdf", str(DOSSIER / "x.pdf")], "--exercice -1"),
    (["--exercice", "100000", "--pdf", str(DOSSIER / "x.pdf")], "--exercice 100000"),
    # Un indice hors des entiers ne se replie pas sur la feuille 2.
    (["--exercice", "4294967298", "--pdf", str(DOSSIER / "x.pdf")], "--exercice 4294967298"),
    (["--graine", "-1", "--pdf", str(DOSSIER / "x.pdf")], "--graine"),
    (["--chapitre", "1", "--pdf", str(DOSSIER / "absent" / "x.pdf")], "impossible d'écrire"),
]:
    r = banc("feuille", *arguments)
    # Aucun message de Qt (« QPainter::begin() … ») avant l'erreur en français.
    if r.returncode != 2 or message not in r.stderr or "QPainter" in r.stderr:
        echecs.append(f"feuille {' '.join(arguments)} : code {r.returncode}, « {r.stderr.strip()} »")

# Un thème de l'arbre (ici la section 13 du chapitre 1) choisit ses exercices, et eux seuls.
liste = banc("liste", "--chapitre", "1", "--json")
if liste.returncode != 0:
    echecs.append(f"liste --chapitre 1 : code {liste.returncode} {liste.stderr}")
else:
    noeuds = json.loads(liste.stdout)["noeuds"]
    par_index = {n["index"]: n for n in noeuds}
    theme = par_index.get(13)
    if not theme or not theme["theme"]:
        echecs.append(f"liste : le nœud 13 n'est pas un thème : {theme}")
    else:
        fin = next((n["index"] for n in noeuds if n["index"] > 13 and n["niveau"] <= theme["niveau"]),
                   max(par_index) + 1)
        sous = {i for i in range(14, fin) if not par_index[i]["theme"]}
        r, _ = feuille("theme13", "--exercice", "13", "--questions", "200", "--graine", "4")
        if r:
            choisis = {q["index"] for q in r["questions"]}
            if not choisis or not choisis <= sous:
                echecs.append(f"--exercice 13 : exercices {sorted(choisis)} hors de {sorted(sous)}")
            offertes = sum(par_index[i]["questions"] for i in sous)
            if len(r["questions"]) != offertes:
                echecs.append(f"--exercice 13 : {len(r['questions'])} questions, {offertes} offertes")
    if any("questions" in n and n["questions_papier"] > n["questions"] for n in noeuds):
        echecs.append("liste : plus de questions papier que de questions")
texte = banc("liste", "--chapitre", "1")
if texte.returncode != 0 or "  13  " not in texte.stdout or "questions" not in texte.stdout:
    echecs.append(f"liste --chapitre 1 en texte : {texte.stdout[:300]}")

# Moins de questions que demandé : la feuille les a toutes et le dit.
r = banc("feuille", "--exercice", "52", "--questions", "50", "--pdf", str(DOSSIER / "peu.pdf"))
if r.returncode != 0 or "n'offrent qu" not in r.stderr:
    echecs.append(f"--exercice 52 --questions 50 : code {r.returncode}, « {r.stderr.strip()} »")

# Un exercice proposé par deux chapitres (200 et 247) n'est posé qu'une fois, et la commande
# le dit.
r = banc("feuille", "--exercice", "200,247", "--questions", "3", "--pdf", str(DOSSIER / "double.pdf"))
if r.returncode != 0 or "proposé par un autre chapitre" not in r.stderr:
    echecs.append(f"--exercice 200,247 : code {r.returncode}, « {r.stderr.strip()} »")
else:
    indices = [q["index"] for q in json.loads(r.stdout.splitlines()[0])["questions"]]
    if indices != [200]:
        echecs.append(f"--exercice 200,247 : questions {indices}, attendu [200]")

# Tassement : des questions courtes se partagent une page ; les questions se suivent dans
# l'ordre tiré, chacune sur la page de la précédente ou sur la suivante, jamais plus loin.
courtes, _ = feuille("courtes", "--exercice", "3", "--questions", "8", "--graine", "2")
if courtes:
    pages = [q["page"] for q in courtes["questions"]]
    if pages.count(1) < 4 or courtes["pages_enonces"] > 2:
        echecs.append(f"8 questions courtes sur {courtes['pages_enonces']} pages : {pages}")
melange, _ = feuille("longues_et_courtes", "--chapitre", "9", "--questions", "12", "--graine",
                     "3")
if melange:
    pages = [q["page"] for q in melange["questions"]]
    if pages[0] != 1 or any(b - a not in (0, 1) for a, b in zip(pages, pages[1:])):
        echecs.append(f"questions mal tassées, pages {pages}")
    if melange["total_points"] != sum(q["points"] for q in melange["questions"]):
        echecs.append("le total des points n'est pas la somme des points des questions")

# Deux versions : les mêmes questions, d'autres tirages, chacune son corrigé exact ; les
# feuilles séparées des corrigés donnent les mêmes pages.
deux, pdf_deux = feuille("deux_versions", "--chapitre", "9", "--questions", "8", "--graine",
                         "3", "--versions", "2")
if deux:
    v1, v2 = deux["versions"]
    paires1 = sorted((q["index"], q["question"]) for q in v1["questions"])
    paires2 = sorted((q["index"], q["question"]) for q in v2["questions"])
    if paires1 != paires2 or v1["graine"] == v2["graine"]:
        echecs.append(f"versions : {paires1} / {paires2}, graines {v1['graine']} {v2['graine']}")
    reponses1 = {(q["index"], q["question"]): q["reponses"] for q in v1["questions"]}
    differentes = [q for q in v2["questions"]
                   if q["reponses"] and q["reponses"] != reponses1[(q["index"], q["question"])]]
    if not differentes:
        echecs.append("la version 2 a les mêmes réponses que la version 1")
    verifier_corriges("version 1", v1)
    verifier_corriges("version 2", v2)
    eleves, _ = feuille("deux_versions_eleves", "--chapitre", "9", "--questions", "8",
                        "--graine", "3", "--versions", "2", "--sans-corrige")
    corriges, _ = feuille("deux_versions_corriges", "--chapitre", "9", "--questions", "8",
                          "--graine", "3", "--versions", "2", "--corrige-seul")
    if eleves and corriges and (eleves["pages"] + corriges["pages"] != deux["pages"]
                                or eleves["pages_corrige"] != 0
                                or corriges["pages_enonces"] != 0):
        echecs.append(f"feuilles et corrigés à part : {eleves['pages']} + {corriges['pages']} "
                      f"pages, {deux['pages']} ensemble")

# La forme papier des questions à glisser, une de chaque famille : droite graduée (104),
# diagramme en barres (327) et circulaire (329), point d'une figure (474), point d'un repère
# (523), point et triangle sur un réseau (575, 586). La feuille de l'élève ne montre ni les
# points à placer ni ce qui en dépend, l'énoncé ne parle ni de souris ni de points bleus,
# et le corrigé, figure dans son état juste, est jugé exact.
familles = [104, 327, 329, 474, 523, 575, 586]
glisser, _ = feuille("glisser", "--exercice", ",".join(map(str, familles)), "--questions",
                     str(len(familles)), "--graine", "2", "--papier-seulement")
if glisser:
    if sorted(q["index"] for q in glisser["questions"]) != familles:
        echecs.append(f"glisser : exercices {[q['index'] for q in glisser['questions']]}")
    for q in glisser["questions"]:
        texte = " ".join(q["enonce_papier"])
        if not q["papier"] or q["a_placer"] < 1:
            echecs.append(f"exercice {q['index']} sans forme papier : {q}")
        for mot in ("souris", "bleu", "Déplacer", "déplacer", "Pour réaliser"):
            if mot in texte:
                echecs.append(f"exercice {q['index']} : « {mot} » dans l'énoncé papier : {texte}")
    verifier_corriges("glisser", glisser)

# Une figure où l'élève place des points bleus (M, puis N et [MN] qui en dépendent) et dont
# l'écran laisse déformer le triangle par un point noir (C) : la feuille garde C, (AC) et
# [BC], que l'énoncé nomme, et ne laisse à l'élève que M, N et [MN].
thales, _ = feuille("thales_point_noir", "--exercice", "412", "--questions", "1")
if thales:
    q = thales["questions"][0]
    if q["a_placer"] != 3:
        echecs.append(f"exercice 412 : {q['a_placer']} objets laissés à l'élève au lieu de 3")
    verifier_corriges("thales_point_noir", thales)

# L'aide : en français, sans la ligne anglaise du parcours.
for arguments in (["feuille", "--help"], ["--help"], ["liste", "--help"]):
    r = banc(*arguments)
    if r.returncode != 0 or "Usage" not in r.stdout or "passed" in r.stdout:
        echecs.append(f"{' '.join(arguments)} : code {r.returncode}, « {r.stdout[:200]} »")

for e in echecs:
    print("ÉCHEC :", e)
print(f"{len(echecs)} échec(s)")
sys.exit(1 if echecs else 0)
