/*
 * Builds the Italian label of a use category from its number: the number becomes a letter, and the
 * long form adds a title taken from one of two fixed tables, chosen by design code.
 */
#include "platform/vantor/Strutture_Categorie.h"

#include <array>

namespace vantor {

std::string Combinazioni_GetNomeCategoria(TNormativa normativa, int categoria, bool breve)
{
    // This check also guards the table index below, which is categoria - 1 and must stay within
    // 0..7.
    if (categoria < 1 || categoria > 8)
        return {};
    const std::string lettera(1, static_cast<char>('A' + categoria - 1));
    if (breve)
        return "Cat. " + lettera;
    // D.M. 17/01/2018 table 2.5.I; the D.M. 14/01/2008 and the older codes
    // name categories E, F and G as the 2008 table does.
    static const std::array<const char*, 8> dm2018 = {
        "Ambienti ad uso residenziale",
        "Uffici",
        "Ambienti suscettibili di affollamento",
        "Ambienti ad uso commerciale",
        "Aree per immagazzinamento, uso commerciale e uso industriale",
        "Rimesse e parcheggi (veicoli fino a 30 kN)",
        "Rimesse e parcheggi (veicoli oltre 30 kN)",
        "Coperture"};
    static const std::array<const char*, 8> dm2008 = {
        "Ambienti ad uso residenziale",
        "Uffici",
        "Ambienti suscettibili di affollamento",
        "Ambienti ad uso commerciale",
        "Biblioteche, archivi, magazzini e ambienti ad uso industriale",
        "Rimesse e parcheggi (veicoli fino a 30 kN)",
        "Rimesse e parcheggi (veicoli oltre 30 kN)",
        "Coperture"};
    // Only DM2018 takes the first table. The two differ in category 5 alone: E is "Aree per
    // immagazzinamento..." there and "Biblioteche, archivi..." for any other code, Eurocodici
    // included.
    const auto& nomi = normativa == TNormativa::DM2018 ? dm2018 : dm2008;
    return "Categoria " + lettera + " - " + nomi[static_cast<std::size_t>(categoria - 1)];
}

} // namespace vantor
