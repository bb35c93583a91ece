#pragma once

// La figure propre à une question d'une série fixe : ses paramètres (lettres, rapport,
// position d'un point, nombres d'un tableau…) s'écrivent dans la ligne de la question, avec la
// procédure qui construit la figure à partir d'eux :
//   .figure = &figureDeLaQuestion<FigureThales{"SHRUT", -1.0 / 3}, &figureThales>
// Les paramètres sont une valeur constante d'un type « structurel » (un nombre, ou une
// structure aux membres publics sans pointeur vers un texte : des lettres s'écrivent dans un
// tableau de caractères) ; le compilateur vérifie qu'ils sont du type que la procédure reçoit.

struct TdonneesCommunes;

// Construit la figure à partir des paramètres de la question.
template <auto parametres, auto construire> void figureDeLaQuestion(TdonneesCommunes& d) {
    construire(d, parametres);
}
