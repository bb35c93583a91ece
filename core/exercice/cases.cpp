/*
 * Lays out, labels, hit-tests, toggles and paints the clickable answer boxes of a box-mode
 * question, all kept in d.cases (numbered 1..nombreMaxCases) and d.etiquettes. A question first
 * calls disposerCases or disposerCasesPleineLargeur, which reset every box and activate those of
 * the grid, then labels them with ajouterCase or ajouterCaseJuste, the latter also marking the box
 * in casesJustes. Mouse and keyboard input reach basculerCaseNumero through caseSousSouris or
 * caseVoisine, which flips choisie and may submit the answer. Painting and extent measurement both
 * go through dessinerEtiquette, so a measured rectangle matches what is painted.
 */
#include "core/exercice/cases.h"

#include "core/donneescommunes.h"
#include "core/exercice/exercice.h"
#include "core/exercice/soumission.h"
#include "display/texte/canevas.h"
#include "display/texte/textemarque.h"
#include "display/zones/zoneaffichage.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace {

// The margin is counted in 8-pixel columns, hence the factor 8 at the callers; with no statement
// zone the layout falls back to 0.
double margeEnonce(const TdonneesCommunes& d) {
    return d.zoneEnonce ? d.zoneEnonce->marge : 0;
}

// Box and label numbers start at 1, and a label number of 0 stands for "no label":
// dessinerEtiquette then draws nothing.
bool numeroValide(int n) {
    return n >= 1 && n <= nombreMaxCases;
}

// L'étiquette de la case, centrée sur elle d'après sa demi-largeur en colonnes de 8 pixels.
void dessinerEtiquette(const TdonneesCommunes& d, const TcaseChoix& c, Tcanevas& canevas) {
    if (!numeroValide(c.etiquette)) {
        return;
    }
    const TetiquetteCase& e = d.etiquettes[c.etiquette];
    // Centres the text from its measured half width. Example: a box from x 100 to 200 with
    // demiLargeur 3 gives x = 150 − 24 = 126.
    double x = (c.xGauche + c.xDroite) / 2 - 8 * e.demiLargeur;
    const double y = (c.yHaut + c.yBas) / 2 - 9;
    // x is not const because dessinerTexteMarque advances it past the text; demiLargeurEtiquette
    // relies on that advance.
    dessinerTexteMarque(canevas, e.texte.texte(), x, y, 0x000000, 11, 11);
}

} // namespace

void disposerCases(TdonneesCommunes& d, int lignes, int colonnes, double largeur, double hauteur) {
    // Every box, placed or not, loses its label and activity first, so a smaller grid than the
    // previous one leaves no stale box active.
    for (TcaseChoix& c : d.cases) {
        c.etiquette = 0;
        c.active = false;
    }
    if (lignes < 1 || colonnes < 1) {
        return;
    }
    const double g = d.espacementCases;
    // Box width is what remains after colonnes + 1 gaps, split evenly. Example: width 600, 3
    // columns, gap 5 gives (600 − 20) / 3 ≈ 193.3 pixels.
    const double w = (largeur - (colonnes + 1) * g) / colonnes;
    for (int i = 1; i <= lignes; ++i) {
        for (int j = 1; j <= colonnes; ++j) {
            // Numbers run row by row: with 4 columns, row 2 column 3 is box 7. The first number
            // past the maximum stops the layout, so later boxes stay inactive.
            const int n = colonnes * (i - 1) + j;
            if (!numeroValide(n)) {
                return;
            }
            TcaseChoix& c = d.cases[n];
            // The first column begins 30 pixels to the right of the margin; each further column
            // adds one gap and one width.
            c.xGauche = 8 * margeEnonce(d) + 30 + (j - 1) * g + (j - 1) * w;
            c.xDroite = c.xGauche + w;
            // Rows stack upward from a fixed bottom. Example: 2 rows of height 40 with gap 5 put
            // row 2's bottom at 255 and row 1's bottom at 260 − 10 − 40 = 210, its top at 170.
            c.yBas = 260 - (lignes - i + 1) * g - (lignes - i) * hauteur;
            c.yHaut = c.yBas - hauteur;
            c.active = true;
            c.choisie = false;
        }
    }
}

void disposerCasesPleineLargeur(TdonneesCommunes& d, int lignes, int colonnes, double hauteur) {
    // The full width is 680 pixels less the margin converted to pixels.
    disposerCases(d, lignes, colonnes, 680 - 8 * margeEnonce(d), hauteur);
}

double demiLargeurEtiquette(std::string_view texte) {
    // A one-pixel image only gives the painter a target; the pen advance left in x is all that is
    // read.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    double x = 0;
    dessinerTexteMarque(canevas, texte, x, 0, 0x000000, 11, 11);
    // Half the advance in 8-pixel columns: an advance of 48 pixels gives 3.
    return x / 16;
}

void etiquetterCase(TdonneesCommunes& d, int n, int k, std::string_view texte, double demiLargeur) {
    if (!numeroValide(n) || !numeroValide(k)) {
        return;
    }
    // A zero or negative width means "measure it", so callers can pass 0 instead of computing it.
    if (demiLargeur <= 0) {
        demiLargeur = demiLargeurEtiquette(texte);
    }
    // Label slot k is shared: rewriting it changes the text of every box that points at k.
    d.cases[n].etiquette = static_cast<std::uint8_t>(k);
    d.etiquettes[k].texte = texte;
    d.etiquettes[k].demiLargeur = demiLargeur;
}

void ajouterCase(TdonneesCommunes& d, int n, std::string_view texte, double demiLargeur) {
    etiquetterCase(d, n, n, texte, demiLargeur);
}

void ajouterCaseJuste(TdonneesCommunes& d, int n, std::string_view texte, double demiLargeur) {
    if (!numeroValide(n)) {
        return;
    }
    ajouterCase(d, n, texte, demiLargeur);
    // n is checked again above because this set is reached even when ajouterCase silently ignores
    // an invalid number.
    d.casesJustes.set(static_cast<std::size_t>(n));
}

int caseSousSouris(const TdonneesCommunes& d) {
    const double x = d.sourisX;
    const double y = d.sourisY;
    for (int n = 1; n <= nombreMaxCases; ++n) {
        const TcaseChoix& c = d.cases[n];
        // Comparisons are strict, so a point on a border hits no box; where boxes overlap the
        // lowest number wins.
        if (c.active && c.xGauche < x && x < c.xDroite && c.yHaut < y && y < c.yBas) {
            return n;
        }
    }
    return 0;
}

void basculerCase(TdonneesCommunes& d) {
    basculerCaseNumero(d, caseSousSouris(d));
}

void basculerCaseNumero(TdonneesCommunes& d, int n) {
    // Toggling is refused unless the question is in box mode, still waits for an answer, and n
    // names an active box.
    if (d.modeReponse != modeReponseCases || !questionAttendReponse(d) || !numeroValide(n) ||
        !d.cases[n].active) {
        return;
    }
    d.cases[n].choisie = !d.cases[n].choisie;
    // In single choice every other box is cleared, even when n itself was just deselected.
    if (d.choixUnique) {
        for (int autre = 1; autre <= nombreMaxCases; ++autre) {
            if (autre != n) {
                d.cases[autre].choisie = false;
            }
        }
    }
    // Redraws before validating so the new selection is painted before the verdict takes over.
    redessinerZonesExercice(d);
    // Only a selection submits, and only when no correction button is shown; deselecting never
    // submits.
    if (d.choixUnique && d.cases[n].choisie && !d.correctionVisible) {
        validerReponse(d);
    }
}

bool casesAuClavier(const TdonneesCommunes& d) {
    // caseVoisine from 0 forward returns the first active box, so a nonzero result means at least
    // one box is active.
    return d.modeReponse == modeReponseCases && questionAttendReponse(d) &&
           caseVoisine(d, 0, 1) != 0;
}

int caseVoisine(const TdonneesCommunes& d, int depuis, int sens) {
    if (sens == 0) {
        return 0;
    }
    // An out-of-range start is moved just outside 1..max so the first step lands on an end.
    // Example: depuis 0 with sens −1 starts at max + 1 and tests max first.
    int n = depuis <= 0 || depuis > nombreMaxCases ? (sens > 0 ? 0 : nombreMaxCases + 1) : depuis;
    for (n += sens; numeroValide(n); n += sens) {
        if (d.cases[n].active) {
            return n;
        }
    }
    return 0;
}

void dessinerCases(const TdonneesCommunes& d, Tcanevas& canevas, int caseClavier) {
    constexpr int coin = 16;
    // Frame drawn 2 pixels outside the box with a 3-pixel pen.
    const auto cadre = [&](const TcaseChoix& c, Tcouleur couleur) {
        canevas.definirCrayon(couleur, 3);
        canevas.pinceauVide();
        canevas.rectangleArrondi(static_cast<int>(c.xGauche) - 2, static_cast<int>(c.yHaut) - 2,
                                 static_cast<int>(c.xDroite) + 2, static_cast<int>(c.yBas) + 2,
                                 coin);
    };
    const auto remplir = [&](const TcaseChoix& c, Tcouleur couleur) {
        canevas.definirCrayon(couleur, 1);
        canevas.definirPinceau(couleur);
        canevas.rectangleArrondi(static_cast<int>(c.xGauche), static_cast<int>(c.yHaut),
                                 static_cast<int>(c.xDroite), static_cast<int>(c.yBas), coin);
    };
    for (int n = 1; n <= nombreMaxCases; ++n) {
        const TcaseChoix& c = d.cases[n];
        if (!c.active) {
            continue;
        }
        // Fills are layered: white, then yellow for a chosen box, then green for the right box, so
        // green hides yellow; outline, label and focus frame are drawn last, on top.
        remplir(c, 0xFFFFFF);
        if (c.choisie) {
            remplir(c, 0xFFFF80);
            cadre(c, 0x808000);
        }
        // The right box is shown only in single choice once the question is over.
        if (d.choixUnique && d.questionTerminee && n == d.caseJuste) {
            remplir(c, 0x00FF00);
            cadre(c, 0x008000);
        }
        canevas.definirCrayon(0x000000, 1);
        canevas.pinceauVide();
        canevas.rectangleArrondi(static_cast<int>(c.xGauche), static_cast<int>(c.yHaut),
                                 static_cast<int>(c.xDroite), static_cast<int>(c.yBas), coin);
        dessinerEtiquette(d, c, canevas);
        if (n == caseClavier) {
            // La case qui a le clavier : un cadre pointillé à l'intérieur de son bord.
            canevas.definirCrayon(0x000000, 1, Qt::DotLine);
            canevas.pinceauVide();
            canevas.rectangleArrondi(static_cast<int>(c.xGauche) + 3, static_cast<int>(c.yHaut) + 3,
                                     static_cast<int>(c.xDroite) - 3, static_cast<int>(c.yBas) - 3,
                                     coin);
        }
    }
}

void dessinerEtiquetteCase(const TdonneesCommunes& d, int n, Tcanevas& canevas) {
    if (numeroValide(n) && d.cases[n].active) {
        dessinerEtiquette(d, d.cases[n], canevas);
    }
}

QRect empriseEtiquetteCase(const TdonneesCommunes& d, int n) {
    QRect emprise;
    if (!numeroValide(n) || !d.cases[n].active) {
        return emprise;
    }
    // Une image d'un pixel suffit : seul compte ce que le canevas note.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&image);
    Tcanevas canevas(peintre);
    // The canvas records the bounds of what is drawn into emprise instead of relying on the
    // pixels.
    canevas.suivreEmprise(&emprise);
    dessinerEtiquette(d, d.cases[n], canevas);
    return emprise;
}

void choisirCasesJustes(TdonneesCommunes& d) {
    for (int n = 1; n <= nombreMaxCases; ++n) {
        // Every box is set or cleared: in single choice only caseJuste is chosen, otherwise each
        // box follows its casesJustes bit.
        d.cases[n].choisie =
            d.choixUnique ? n == d.caseJuste : d.casesJustes.test(static_cast<std::size_t>(n));
    }
}
