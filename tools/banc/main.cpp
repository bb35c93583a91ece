// calvane-banc : outil sans fenêtre pour les tests, les mesures et la vérification des
// mathématiques. Chaque sous-commande écrit un objet JSON et sort avec 0, ou écrit une
// erreur claire sur la sortie d'erreur et sort avec 2 pour de mauvais arguments.

#include "tools/banc/arguments.h"
#include "tools/banc/commandes.h"

#include "analysis/nombres/hasard.h"

#include <array>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Each entry pairs a sub-command name with its handler and usage text. The table order is the
// order shown in the help, and main scans the table for the first matching name. Multi-line usages
// put their own indentation after each newline so they line up under the first line, which
// afficherAide prefixes with two spaces. commandeAnalyser is given without &, but it becomes a
// function pointer just like the others.
constexpr std::array sousCommandes{
    SousCommande{"analyser", commandeAnalyser, "analyser [--lettres L] TEXTE"},
    SousCommande{"rendre", &commandeRendre,
                 "rendre --texte BALISE [--taille 12] [--style 11] [--couleur #000000] --png "
                 "FICHIER\n"
                 "  rendre --figure exemple --png FICHIER\n"
                 "      triangle rectangle, milieu, cercle, angle droit et codages, 500 × 360\n"
                 "  rendre --division DIVIDENDE/DIVISEUR [--decimales 0] --png FICHIER\n"
                 "      division posée, 400 × 300 → {\"quotient\", \"restes\"}\n"
                 "  rendre --exemple tableau|tableur|barres|secteurs [--glisser X1,Y1,X2,Y2] "
                 "--png FICHIER\n"
                 "      un tableau ou un diagramme d'exemple dessiné dans une zone ; --glisser "
                 "appuie en\n"
                 "      (X1, Y1), déplace et relâche en (X2, Y2) avant le dessin\n"
                 "      → {\"exemple\", \"largeur\", \"hauteur\", \"valeurs\" (diagrammes)}"},
    SousCommande{"juger", &commandeJuger,
                 "juger --type K [--attendu TEXTE] [--valeur V] [--lettres L] [--points P]\n"
                 "        [--precision E] [--vide-permis] [--points-figure L] [--] RÉPONSE\n"
                 "  juger --lot FICHIER\n"
                 "      un objet JSON par ligne (\"type\", \"attendu\", \"valeur\", \"lettres\", "
                 "\"points\",\n"
                 "      \"precision\", \"vide_permis\", \"reponse\", \"points_figure\") → un "
                 "résultat par ligne"},
    SousCommande{
        "exercice", &commandeExercice,
        "exercice INDEX [--graine S] [--question Q] [--reponse R]... [--cases N,N] "
        "[--glisser NOM,X,Y]... [--barre K,VALEUR]... [--secteur K,ANGLE]... "
        "[--solution] [--png FICHIER]\n"
        "      --png : l'énoncé (cases, figure, champs) et la solution dessinés en PNG\n"
        "      --glisser, --barre, --secteur : gestes de souris rejoués avant le "
        "jugement\n"
        "      (le point NOM tiré en X, Y du monde, la barre K à VALEUR, le secteur K à\n"
        "      ANGLE degrés) ; → \"points_places\" (où chaque point a fini), \"diagramme\""},
    SousCommande{
        "page", &commandePage,
        "page ID [--dossier DOSSIER] --png FICHIER\n"
        "      la zone du cours montrant la page ID comme la fenêtre (images lues dans\n"
        "      DOSSIER, par défaut celui de calvane-banc s'il les tient (installé), sinon\n"
        "      le dossier du programme construit)\n"
        "      → {\"zones\", \"boutons\", \"boutons_lien\", \"savoir_faire\", \"image\"…}"},
    SousCommande{
        "pages", &commandePages,
        "pages [--page ID] [--connus FICHIER] [--sources DOSSIER]\n"
        "      la lisibilité des figures de chaque page de cours, mise en page depuis sa\n"
        "      source (DOSSIER, par défaut celui du dépôt) : étiquette traversée par un trait,\n"
        "      sur la marque ou l'étiquette d'un autre point, coupée, plus près d'un autre\n"
        "      point ; polygone nommé aplati ; point caché sur une arête visible ; et le\n"
        "      balisage de chaque ligne, écrite aussi telle que l'élève la lit. Les\n"
        "      manquements de la liste des connus comptent à part ; code 1 pour les autres\n"
        "      → {\"pages\": [{\"page\", \"nom\", \"manquements_lisibilite\",\n"
        "      \"fautes_balisage\", \"lignes\": [{\"texte\", \"lu\"}]}],\n"
        "      \"manquements_lisibilite\", \"manquements_lisibilite_connus\"}"},
    SousCommande{"questions", &commandeQuestions,
                 "questions [--chapitre N] [--graines N]\n"
                 "      chaque question de chaque exercice, N graines : lignes de l'énoncé,\n"
                 "      champs (genre, attendu, valeur, lettres), cases, lignes de la solution ;\n"
                 "      chaque ligne aussi telle que l'élève la lit (\"lu\" : racines √…,\n"
                 "      fractions a/b, exposants ^, couleurs retirées) et les fautes de son\n"
                 "      balisage (\"balisage\")"},
    SousCommande{"parcours", &commandeParcours,
                 "parcours [--graines N] [--chapitre N] [--connus FICHIER]\n"
                 "      chaque question de chaque exercice, N graines : la réponse modèle doit\n"
                 "      être exacte, une réponse fausse ne doit pas l'être ; la dernière ligne\n"
                 "      compte les questions réussies et manquées, code 1 en cas d'échec ;\n"
                 "      les manquements de lisibilité de la liste des connus (par défaut celle\n"
                 "      du dépôt) comptent à part → \"manquements_lisibilite_connus\""},
    SousCommande{
        "feuille", &commandeFeuille,
        "feuille [--exercice INDEX[,INDEX…]]... [--chapitre N[,N…]]... [--questions 10]\n"
        "        [--graine 1] [--titre TEXTE] [--versions 1] [--papier-seulement]\n"
        "        [--sans-corrige | --corrige-seul] --pdf FICHIER\n"
        "      une feuille d'exercices A4 en PDF : N questions tirées de la graine parmi les\n"
        "      exercices donnés (tous sans --exercice ni --chapitre) ; la même commande donne\n"
        "      le même fichier, octet pour octet. La feuille de l'élève : un en-tête (nom,\n"
        "      prénom, classe, date, total des points), les questions tassées dans l'ordre\n"
        "      tiré, chacune avec ses points, ses lignes de réponse et des lignes pour les\n"
        "      calculs ; puis le corrigé sur une nouvelle page (réponses attendues telles que\n"
        "      l'élève les écrit, solutions, points).\n"
        "      --exercice prend l'indice d'un exercice ou d'un thème (toutes ses questions),\n"
        "      tel que « calvane-banc liste » les montre ; quand les exercices offrent moins\n"
        "      de questions que demandé, la feuille les a toutes et la commande le dit.\n"
        "      --versions N : N feuilles des mêmes questions, avec d'autres données et dans un\n"
        "      autre ordre, chacune avec son corrigé (les feuilles d'abord, puis les corrigés) ;\n"
        "      --sans-corrige : les feuilles seules ; --corrige-seul : les corrigés seuls ;\n"
        "      --papier-seulement : sans les questions qui se font à la souris.\n"
        "      → {\"pdf\", \"graine\", \"questions_demandees\", \"exercices_offerts\",\n"
        "      \"questions_ecartees\", \"pages\", \"pages_enonces\", \"pages_corrige\",\n"
        "      \"total_points\", \"questions\": [{\"numero\", \"index\", \"question\", "
        "\"graine\",\n"
        "      \"titre\", \"points\", \"papier\", \"page\", \"a_placer\", \"enonce_papier\",\n"
        "      \"reponses\", \"cases\", \"verdict\",\n"
        "      \"exacte\"}], \"versions\": [{\"version\", \"graine\", \"total_points\",\n"
        "      \"questions\"}]} ; code 1 si la réponse d'un corrigé n'est pas jugée exacte"},
    SousCommande{"liste", &commandeListe,
                 "liste [--chapitre N] [--json]\n"
                 "      l'arbre des exercices : l'indice de chaque thème et de chaque exercice\n"
                 "      (pour « feuille --exercice »), son titre, et pour chaque exercice le\n"
                 "      nombre de ses questions et de celles qui ont une forme papier"},
    SousCommande{
        "progres", &commandeProgres,
        "progres --exporter SORTIE.csv FICHIER...\n"
        "      rassemble des fichiers de progrès des élèves (copiés depuis plusieurs\n"
        "      ordinateurs ; un même enregistrement n'est compté qu'une fois) en une table\n"
        "      par élève et exercice, SORTIE.csv, et un résumé par élève et chapitre,\n"
        "      SORTIE-resume.csv (CSV « ; », marque UTF-8) ; → {\"table\", \"resume\",\n"
        "      \"lignes\", \"lignes_resume\", \"fichiers\": [{\"fichier\", \"lu\", "
        "\"erreur\"}]} ;\n"
        "      code 1 si un fichier n'a pas pu être lu"},
    SousCommande{"imagiciel", &commandeImagiciel,
                 "imagiciel ID [--etape K] [--glisser NOM,X,Y] [--planter X,Y,TEXTE]\n"
                 "          [--png FICHIER]\n"
                 "      ouvre l'imagiciel ID (1500 à 1524), va à l'étape K, glisse à la souris le\n"
                 "      point NOM jusqu'au point du monde (X, Y) ; --planter : ajoute l'étiquette\n"
                 "      TEXTE en (X, Y) avant la vérification ; --png : les deux zones de\n"
                 "      l'onglet (782 × 500) ; → {\"titre\", \"etape\", \"texte\", \"figure\",\n"
                 "      \"manquements_disposition\" (la vérification de la mise en page)}"},
};

// Writes the full usage text of every sub-command; main sends it to standard error when reporting
// a usage mistake and to standard output when help was asked for.
void afficherAide(std::ostream& sortie) {
    sortie << "Usage : calvane-banc SOUS-COMMANDE [options]\n\nSous-commandes :\n";
    for (const auto& c : sousCommandes) {
        sortie << "  " << c.usage << "\n";
    }
}

} // namespace

// The first argument names the sub-command and the rest go to its handler. The exit code is the
// handler's result, or 2 for a usage error reported here.
int main(int argc, char* argv[]) {
    // Only the first argument is compared with --help and -h. With no argument at all, the help
    // goes to standard error with code 2; an explicit request prints it on standard output with
    // code 0.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        afficherAide(argc < 2 ? std::cerr : std::cout);
        return argc < 2 ? 2 : 0;
    }
    // Tirages reproductibles : la graine par défaut des sous-commandes est 1.
    nombres::initialiserHasard(1);
    const std::string nom = argv[1];
    // The program name and the sub-command name are dropped: « calvane-banc juger --type 3 -- 12 »
    // passes {--type, 3, --, 12} to the handler.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    for (const auto& c : sousCommandes) {
        if (nom == c.nom) {
            // « calvane-banc SOUS-COMMANDE --help » : l'aide de cette sous-commande.
            if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
                // Only a lone --help or -h prints this; when other arguments come with it, all the
                // words go to the handler unchanged.
                std::cout << "Usage : calvane-banc " << c.usage << "\n";
                return 0;
            }
            try {
                // The handler's return value becomes the exit code: 0, or 1 where the usage text
                // says a check failed.
                return c.executer(arguments);
            } catch (const ErreurArguments& e) {
                // Only ErreurArguments is turned into a message and code 2; other exceptions are
                // not caught here. The message names the sub-command, for example « calvane-banc
                // juger : --type est obligatoire ».
                std::cerr << "calvane-banc " << nom << " : " << e.what() << "\n";
                return 2;
            }
        }
    }
    // Reached only when no table entry matched: the unknown name is reported, followed by the full
    // help, with code 2.
    std::cerr << "calvane-banc : sous-commande inconnue « " << nom << " »\n";
    afficherAide(std::cerr);
    return 2;
}
