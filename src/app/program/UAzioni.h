#pragma once
// The commands of the main window as data: every action of the action list
// with its category, caption, hint, shortcut and handler name, and where it
// shows (main menu, drop-down menus, toolbars). The window builds its
// actions, menus and toolbars from these tables, so captions and placement
// live in one place.
#include <string>
#include <string_view>
#include <vector>

#include "platform/vantor/Versione.h"

namespace movra {

struct TDefAzione {
    std::string nome;      // "actNuovo"
    std::string categoria; // "File", "Struttura", "Elaborazione", "OutPut", "Help"
    std::string caption;   // "&" marks the access key
    std::string hint;
    std::string shortcut;  // "Ctrl+N", "Shift+Ctrl+S", "F5"; empty when none
    std::string gestore;   // handler name; empty when the action has none
    bool visibile = true;  // false: hidden when the main window is created
};

enum class TTipoVoce { Azione, Voce, Separatore, Sottomenu };

// An entry of a menu. An entry that shows an action may carry its own caption
// and hint; an entry of its own (Voce) has its name, caption, hint and handler.
struct TVoceMenu {
    TTipoVoce tipo = TTipoVoce::Azione;
    std::string nome;    // the action's name, or the item's own name
    std::string caption; // own caption; empty = the action's
    std::string hint;    // own hint; empty = the action's
    std::string gestore; // own click handler
    bool visibile = true;
    bool spunta = false; // a check item that toggles itself
    std::vector<TVoceMenu> voci; // entries of a submenu
};

struct TMenu {
    std::string nome;
    std::string caption;
    bool visibile = true;
    std::string gestore; // handler of a top-level item that has no entries
    std::vector<TVoceMenu> voci;
};

enum class TTipoBottone { Azione, Separatore, Tendina };

// A toolbar button: it shows an action (with its own caption or hint when
// given), or is a drop-down button with a menu, or a separator.
struct TBottone {
    TTipoBottone tipo = TTipoBottone::Azione;
    std::string nome;    // the button's name when it is its own control
    std::string azione;  // the action shown
    std::string caption; // own caption; empty = the action's
    std::string hint;    // own hint; empty = the action's
    std::string menu;    // the drop-down menu of a Tendina
    std::string gestore; // own click handler (instead of the action's)
    bool visibile = true;
};

struct TBarra {
    std::string nome;
    std::vector<TBottone> bottoni;
};

// Every action of the action list, in list order.
const std::vector<TDefAzione>& TabellaAzioni();
const TDefAzione* TrovaAzione(std::string_view nome);
// The caption without its access-key marks ("&Nuovo" -> "Nuovo", "&&" -> "&").
std::string SenzaAcceleratori(std::string_view caption);

// The freedesktop icon name shown for an action or an own toolbar button
// (by its name), or empty where no standard icon says what the command
// does: those keep their drawn letters.
std::string_view IconaTemaAzione(std::string_view nome);

// The main menu in order: "&File", "Struttura", "Elaborazione", "Output",
// "Opzioni", "&Help" and the hidden "&Uscita".
const std::vector<TMenu>& MenuPrincipale();
// The five drop-down menus PopupMenu1..PopupMenu5.
const std::vector<TMenu>& MenuTendina();
// ToolBar1 and ToolBar2.
const std::vector<TBarra>& BarreStrumenti();

// Names used by the window and the enabling rules.
inline constexpr const char* kVersioneProgramma = vantor::VersioneProgramma;
inline constexpr const char* kCaptionPrincipale = "Movra - Vers 2026.1.1";
static_assert(std::string_view(kCaptionPrincipale).ends_with(vantor::VersioneProgramma),
              "the caption carries the program's version");

// The one line a menu command whose window is not built yet shows, from its
// caption ("&Tipologie materiali..." -> "Tipologie materiali").
std::string MessaggioComandoNonDisponibile(const std::string& caption);

} // namespace movra
