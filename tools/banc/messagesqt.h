#pragma once

// Les commandes pour l'enseignant (feuille, liste) n'écrivent sur le terminal que leurs
// propres messages, en français : les avertissements de Qt (polices, répertoires, peintre)
// ne le regardent pas.

// Détourne les messages de Qt vers nulle part ; à appeler avant de créer l'application Qt.
void taireMessagesQt();
