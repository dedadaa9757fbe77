#include "platform/nubrel/DefaultModello.h"

namespace nubrel {

void ImpostaDefaultDatiGenerali(TStrutturaDatiGenerali& d, bool archivioDurisol)
{
    d = TStrutturaDatiGenerali{};

    // Nothing computed yet; the general data still have to be confirmed by
    // the user before the calculation is offered.
    d.Stati = TStatiModello{};

    // The code in force for new buildings in Italy: D.M. 17/01/2018 (NTC
    // 2018), checked at limit states, designing a new structure.
    d.Codici.Normativa = vantor::TNormativa::DM2018;
    d.Codici.MetodoVerifica = 0;
    d.Codici.TipoIntervento = TTipoCalcoloIndicatore::Progetto;
    // Modal response-spectrum analysis is the reference method of NTC 2018
    // §7.3.3.1 for any building; the vertical component is static.
    d.Codici.TipoAnalisi = 1;
    d.Codici.TipoAnalisiOriz = TTipoAnalisi::Dinamica;
    d.Codici.TipoAnalisiVert = TTipoAnalisi::Statica;
    // Low ductility class (CD"B", §7.2.1): the usual choice for ordinary
    // framed buildings, with less demanding detailing than CD"A".
    d.Codici.ClasseDuttilita = 2;
    d.Codici.ComportamentoDissipativo = 1;
    d.Codici.ArchivioDurisol = archivioDurisol ? 1 : 0;
    d.Codici.TipoStruttura = archivioDurisol ? TTipoInputMovra::Muratura : TTipoInputMovra::Generico;
    d.Codici.TipoModello = 0;

    // Site: not located yet (no grid point, no hazard values); an ordinary
    // work (type 2, VN = 50 years, §2.4.1), use class II (§2.4.2), soil
    // category not set, flat ground T1 (St = 1, §3.2.2), 5 % viscous damping
    // (§3.2.3.2.1), accidental eccentricity 5 % (§7.2.6), the two horizontal
    // directions combined (§7.3.5), no vertical component (§7.2.2 requires
    // it only for special elements).
    d.Sito = TSitoSismico{};
    d.Sito.ZonaSismica = 0;
    d.Sito.CategoriaSuolo = 0;
    d.Sito.CategoriaTopografica = 1;
    d.Sito.St = 1.0f;
    d.Sito.TipoCostruzione = 2;
    d.Sito.VitaNominale = 50;
    d.Sito.ClasseUso = 2;
    d.Sito.Smorzamento = 5.0f;
    d.Sito.EccentricitaAccidentale = 5.0f;
    d.Sito.DirezioniContemporanee = 1;
    d.Sito.EccentricitaDirSecondaria = 1;
    // q for the vertical component, §7.3.1: 1.5 for every structure.
    d.Sito.qZ = 1.5f;

    // Storey 0 is the foundation level: no height, named as such.
    d.NumPiani = 0;
    for (int s = 0; s <= MaxPiani; ++s) {
        d.Piani[s] = TPiano{};
        d.Piani[s].Nome = s == 0 ? "Fondazione" : "Piano " + std::to_string(s);
        d.Piani[s].DestUso = 1;
        d.DestinazioniUso[s] = {1, 0.7f, 0.5f, 0.3f}; // cat. A residential, table 2.5.I
    }

    d.Azioni = TAzioniUtente{};

    // Analysis: mesh steps of 100 cm for walls and rafts (a panel a storey
    // high gets a few elements), rigid joint zones on, no cracked stiffness
    // unless asked (§7.2.6 allows uncracked), control point automatic with a
    // 30 % orthogonal share (§7.3.5), floors rigid in their plane (§7.2.6:
    // the usual case of concrete slabs with a cast topping).
    d.Opzioni = TOpzioniAnalisi{};
    for (auto& f : d.Opzioni.FattoriFessurazione)
        f = 0.5f; // EN 1998-1 4.3.1(7): half of the uncracked stiffness

    // Materials: homogenisation n = 15 (allowable-stress practice), service
    // class 1 for timber, covers per NTC 2018 C4.1.6.1.3 for exposure XC1-XC3
    // and 50 years: 4 cm foundations, 3 cm elevation members and walls,
    // 2 cm slabs, 5 cm piles.
    d.Materiali = TMaterialiCopriferri{};
    const float copriferri[10] = {4, 3, 3, 2, 3, 4, 3, 4, 4, 5};
    for (int i = 1; i <= 10; ++i)
        d.Materiali.Copriferri[i] = copriferri[i - 1];
}

} // namespace nubrel
