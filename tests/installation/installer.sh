#!/usr/bin/env bash
# Installe la construction dans un préfixe temporaire (cmake --install), vérifie la
# disposition (exécutables dans bin/, images et son dans share/calvane), l'entrée du menu, l'icône
# et la description AppStream, puis lance le programme installé sous la plateforme hors
# écran : il doit tourner jusqu'à ce qu'on l'arrête.
# Usage : installer.sh DOSSIER_DE_CONSTRUCTION IDENTIFIANT_BUREAU
set -euo pipefail
construction=$1
identifiant=$2

prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
echec() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

cmake --install "$construction" --prefix "$prefixe" >/dev/null

donnees="$prefixe/share/calvane"
for executable in calvane calvane-banc; do
    [ -x "$prefixe/bin/$executable" ] || echec "bin/$executable manque"
done
[ ! -e "$prefixe/lib/calvane" ] || echec "lib/calvane ne doit plus rien tenir"
[ -s "$donnees/erreur.wav" ] || echec "erreur.wav manque dans share/calvane"
for page in calvane calvane-banc; do
    gzip -t "$prefixe/share/man/man1/$page.1.gz" || echec "page de manuel $page"
done
# Une image de page et sa double par source de page.
sources=$(find "$(dirname "$0")/../../content/cours/pages" -name '*.txt' | wc -l)
simples=$(find "$donnees" -name 'Z03*.jpg' ! -name '*@2x.jpg' | wc -l)
doubles=$(find "$donnees" -name 'Z03*@2x.jpg' | wc -l)
[ "$simples" -eq "$sources" ] && [ "$doubles" -eq "$sources" ] ||
    echec "$simples images et $doubles images doubles pour $sources pages"

# L'icône à chaque taille, de la taille annoncée par son dossier.
python3 - "$prefixe/share/icons/hicolor" "$identifiant" <<'PY' || echec "icônes"
import pathlib, struct, sys
racine, nom = pathlib.Path(sys.argv[1]), sys.argv[2]
tailles = [16, 22, 24, 32, 48, 64, 128, 256]
for t in tailles:
    png = (racine / f"{t}x{t}" / "apps" / f"{nom}.png").read_bytes()
    assert png[:8] == b"\x89PNG\r\n\x1a\n", t
    largeur, hauteur = struct.unpack(">II", png[16:24])
    assert (largeur, hauteur) == (t, t), (t, largeur, hauteur)
PY

bureau="$prefixe/share/applications/$identifiant.desktop"
grep -qx 'Categories=Education;Math;' "$bureau" || echec "catégories de l'entrée du menu"
grep -qx "Icon=$identifiant" "$bureau" || echec "icône de l'entrée du menu"
desktop-file-validate "$bureau" || echec "desktop-file-validate"
appstreamcli validate --no-net "$prefixe/share/metainfo/$identifiant.metainfo.xml" ||
    echec "appstreamcli validate"

# Le programme installé démarre (par son lien) et tourne : arrêté par timeout, code 124.
code=0
QT_QPA_PLATFORM=offscreen timeout 3 "$prefixe/bin/calvane" 2>"$prefixe/erreurs.txt" || code=$?
[ "$code" -eq 124 ] || { cat "$prefixe/erreurs.txt" >&2; echec "calvane a quitté avec $code"; }
# grep lit toute l'aide : un « grep -q » qui s'arrête tôt casserait le tube (pipefail).
"$prefixe/bin/calvane-banc" --help | grep feuille >/dev/null || echec "calvane-banc installé"
# Installé, calvane-banc lit les images des pages dans share/calvane : la page dessinée a la
# taille de l'image, pas celle du texte de remplacement d'une image manquante.
QT_QPA_PLATFORM=offscreen "$prefixe/bin/calvane-banc" page 1002 --png "$prefixe/page.png" \
    >"$prefixe/page.json" || echec "calvane-banc page"
grep -q 'manquante' "$prefixe/page.json" && echec "image de page introuvable une fois installé"
echo "installation vérifiée dans $prefixe"
