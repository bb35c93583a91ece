#pragma once

// Le suivi d'un élève nommé : branché sur les renvois du noyau (suiviProgres), il écrit
// dans la base chaque réponse jugée, avec sa durée depuis que la question a été posée, et
// chaque série finie. Débranché (ou détruit), les renvois redeviennent vides et plus rien
// n'est gardé. À la première écriture qui échoue, la base se ferme et erreurEcriture reçoit
// le message à montrer ; le programme continue sans rien garder.

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>

class TbaseProgres;
struct TdonneesCommunes;

class TsuiviEleve {
public:
    TsuiviEleve(TbaseProgres& base, const QString& eleve, std::uint64_t graine);
    ~TsuiviEleve();
    TsuiviEleve(const TsuiviEleve&) = delete;
    TsuiviEleve& operator=(const TsuiviEleve&) = delete;

    const QString& eleve() const { return eleve_; }

    // Appelé une fois, avec le message, quand une écriture échoue.
    std::function<void(const QString&)> erreurEcriture;
    // Appelé après chaque série gardée (pour remettre à jour les marques des arbres).
    std::function<void()> serieGardee;

private:
    void questionPosee(const TdonneesCommunes& d);
    void ecrire(bool reussi);

    TbaseProgres& base_;
    QString eleve_;
    std::uint64_t graine_;
    QElapsedTimer depuisQuestion_;
    QElapsedTimer depuisSerie_;
    bool erreurSignalee_ = false;
};
