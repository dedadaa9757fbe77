/*
 * Turns stored check records of concrete spans, columns and walls into viewer items, each with a
 * caption, a drawing and side text. The three public builders share one pattern: test that the
 * record was checked, draw each section, then build the text starting from Intestazione. Spans and
 * columns also decode result entries through LeggiEntrata, while wall items carry drawings and no
 * results. A failed drawing becomes a notice on its item, so the rest of the list survives. The
 * wall builder temporarily changes the process-wide results file name, which the other two leave
 * alone.
 */
#include "checks/results/USezioniDiVerifica.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/USezionePareteNuova.h"
#include "checks/sections/UVerificheSLU2.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// Upper bounds for the span loops: at most 101 x 9 = 909 items, and anything beyond them in the
// bar table is not listed. They also keep the one-based numbers within the single bytes written to
// Sez_Id.
constexpr int MaxElementiCampata = 101, MaxSezioniCampata = 9;

// A 140-byte result entry of a bending block; `invertita`: the record keeps
// N and the moments with the opposite sign (columns, tension positive).
template <class V>
TRisultatoSezioneDiVerifica LeggiEntrata(const V& pf, std::size_t off, int k, const char* nome, bool invertita,
                                         float xpos)
{
    // The sign applies to N, Mx and My alone. The resisting moments keep the record's sign, which
    // is why TestoRisultati prints their magnitude for columns.
    const float segno = invertita ? -1.0f : 1.0f;
    TRisultatoSezioneDiVerifica r;
    r.Entrata = k;
    r.Nome = nome;
    r.N = segno * pf.template Get<float>(off + MomRes::N);
    // The division by 100 takes moments from daN·cm to daN·m, so a stored 250000 is shown as 2500.
    r.Mx = segno * pf.template Get<float>(off + MomRes::Mx) / 100.0f;
    r.My = segno * pf.template Get<float>(off + MomRes::My) / 100.0f;
    r.MRx = pf.template Get<float>(off + MomRes::MRx) / 100.0f;
    r.MRy = pf.template Get<float>(off + MomRes::MRy) / 100.0f;
    r.CoeffSic = pf.template Get<float>(off + MomRes::CoeffSic);
    r.AreaFerri = pf.template Get<float>(off + MomRes::AreaFerri);
    r.Ascissa = pf.template Get<float>(off + MomRes::Ascissa);
    if (r.Ascissa == 0)
        r.Ascissa = xpos; // an older record keeps the abscissa only beside the entries
    // The outcome follows the printed figure, not the raw float: 0.996 prints as 1.00 and passes,
    // while 0.994 prints as 0.99 and fails.
    r.Verificata = EsitoCoefSic("%7.2f", r.CoeffSic, ">=", 1.0);
    return r;
}

std::string Valore(const char* formato, double v) { return FormatoValore(formato, v); }

// Appends to the text already in the item, so it has to run after Intestazione. Columns get the
// second bending axis as well; with no results a single line says that the forces were not
// recorded.
void TestoRisultati(TSezioneDiVerifica& s, bool colonna)
{
    for (const auto& r : s.Risultati) {
        s.Testo.push_back("Sezione di " + r.Nome);
        s.Testo.push_back("   X [cm] " + Valore("%7.1f", r.Ascissa));
        s.Testo.push_back("   As [cm²] " + Valore("%7.2f", r.AreaFerri));
        s.Testo.push_back("   Nsd [daN] " + Valore("%11.0f", r.N));
        s.Testo.push_back("   MsdXZ [daNm] " + Valore("%11.2f", r.Mx));
        if (colonna)
            s.Testo.push_back("   MsdXY [daNm] " + Valore("%11.2f", r.My));
        s.Testo.push_back("   MRdXZ [daNm] " + Valore("%11.2f", colonna ? std::fabs(r.MRx) : r.MRx));
        if (colonna)
            s.Testo.push_back("   MRdXY [daNm] " + Valore("%11.2f", std::fabs(r.MRy)));
        s.Testo.push_back("   S " + Valore("%7.2f", r.CoeffSic));
        s.Testo.push_back(r.Verificata ? "   VERIFICATA" : "   NON VERIFICATA");
        s.Testo.emplace_back();
    }
    if (s.Risultati.empty())
        s.Testo.push_back("Sollecitazioni non registrate per questa sezione");
}

// Assigns the whole text instead of appending, so it must come first: called later, it would wipe
// the lines added before it.
void Intestazione(const TSezioniDiVerifica& t, TSezioneDiVerifica& s)
{
    s.Testo = {t.Tipo, "   Nodo Iniz. " + std::to_string(t.Ni), "   Nodo Fin. " + std::to_string(t.Nf), ""};
}

// Used for columns only. Span items list the bars of their two faces instead, and wall items have
// no diameter list.
void TestoDiametri(TSezioneDiVerifica& s)
{
    if (s.Diametri.empty())
        return;
    s.Testo.push_back("Ferri");
    for (const auto& d : s.Diametri)
        s.Testo.push_back("   " + std::to_string(d.NumFer) + "Ø" + std::to_string(d.Diam));
    s.Testo.emplace_back();
}

} // namespace

// One failed result is enough to fail the section. Wall items never receive results here, so they
// give -1.
int TSezioneDiVerifica::Esito() const
{
    if (Risultati.empty())
        return -1;
    for (const auto& r : Risultati)
        if (!r.Verificata)
            return 1;
    return 0;
}

std::vector<TDatoDiam> ListaDiametriSezione(const quarnet::TSezioneNew& s)
{
    // The ordered map yields the diameters in ascending order without a separate sort: bars of 16,
    // 12 and 16 mm become 1Ø12, then 2Ø16.
    std::map<uint8_t, int> n;
    for (const auto& f : s.Ferri)
        ++n[f.DiamNom];
    std::vector<TDatoDiam> v;
    for (const auto& [d, k] : n)
        v.push_back({k, d});
    return v;
}

// Walks the bar table by element and section, draws each one and attaches the result entries whose
// position falls there. Most of the table may have no entry, in which case the item still appears
// with its bars and drawing.
TSezioniDiVerifica SezioniDiVerificaCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    using P = checkdata::TCampataPreFleSLU;
    TSezioniDiVerifica t;
    t.Tipo = "Trave";
    t.Ni = c.Ni, t.Nf = c.Nf;
    const auto pf = c.Mat_CA.PreFle(0);
    const auto tab = LeggiFerriFacceCampata(c);
    if (c.EsitoVerifica == checkdata::EV_None || !pf.Bool(P::Eseguita) || tab.empty()) {
        t.Avviso = "Sezioni di verifica non registrate: eseguire le verifiche";
        return t;
    }
    // Each section is drawn as the span window draws its result entries:
    // a copy of the record whose first entry points at that section.
    auto copia = std::make_unique<checkdata::TCampata>(c);
    // pc writes into the copy while pf keeps reading the caller's record, so redirecting the
    // section below never disturbs the results being read.
    const auto pc = copia->Mat_CA.PreFle(0);
    static const char* const nomi[3] = {"inizio", "mezzeria", "fine"};
    for (int e = 0; e < static_cast<int>(tab.size()) && e < MaxElementiCampata; ++e)
        for (int s = 0; s < static_cast<int>(tab[e].size()) && s < MaxSezioniCampata; ++s) {
            TSezioneDiVerifica v;
            v.Elemento = e + 1, v.Sezione = s + 1;
            v.Voce = "Elem " + std::to_string(e + 1) + " Sez " + std::to_string(s + 1);
            v.Ferri = tab[e][s];
            // The record counts elements and sections from 1, the loops from 0. Both bytes must be
            // set before the drawing call, which is always made for entry 0 and so follows
            // whatever this pair says.
            pc.SetB(P::Sez_Id, static_cast<uint8_t>(e + 1));
            pc.SetB(P::Sez_Id + 1, static_cast<uint8_t>(s + 1));
            try {
                v.Disegno = SezioneCampataCAVerificata(m, *copia, 0).Sezione;
            } catch (const vantor::EMovra& x) {
                // The item is kept with its notice and an empty drawing; its diameter list is then
                // empty too, but faces and results are still reported.
                v.Avviso = x.what();
            }
            v.Diametri = ListaDiametriSezione(v.Disegno);
            for (int k = 0; k < 3; ++k) {
                if (k == 1 && c.ePremoTbs())
                    continue; // no middle entry
                // The position is zero-based like e and s, and may be absent, in which case the
                // entry is shown nowhere. Two entries that fall in the same section are both added
                // to it.
                const auto pos = PosizioneEntrataCampata(c, k);
                // Entries are 140 bytes apart and the fallback abscissas 4 bytes apart: the end
                // entry, k = 2, starts 280 bytes into the block and its abscissa 8 bytes in.
                if (pos && pos->first == e && pos->second == s)
                    v.Risultati.push_back(LeggiEntrata(pf, P::ValResSezTrave + 140 * static_cast<std::size_t>(k), k,
                                                       nomi[k], false, pf.Get<float>(P::Xpos + 4 * k)));
            }
            Intestazione(t, v);
            if (v.Ferri.NumInf > 0)
                v.Testo.insert(v.Testo.end(), {"Ferri inferiori", "   " + std::to_string(v.Ferri.NumInf) + "Ø" +
                                                                      std::to_string(v.Ferri.DiamInf)});
            if (v.Ferri.NumSup > 0)
                v.Testo.insert(v.Testo.end(), {"Ferri superiori", "   " + std::to_string(v.Ferri.NumSup) + "Ø" +
                                                                       std::to_string(v.Ferri.DiamSup)});
            v.Testo.emplace_back();
            TestoRisultati(v, false);
            t.Sezioni.push_back(std::move(v));
        }
    return t;
}

// A checked column always gives three items, one per result entry. The entry index goes straight
// to the drawing call, so no altered copy of the record is needed as it is for spans.
TSezioniDiVerifica SezioniDiVerificaColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c)
{
    using P = checkdata::TColonnaPreFleSLU;
    TSezioniDiVerifica t;
    t.Tipo = "Pilastro";
    t.Ni = c.Np, t.Nf = c.Nt;
    const auto pf = c.Mat_CA.PreFle(0);
    if (c.EsitoVerifica == checkdata::EV_None || !pf.Bool(P::Eseguita)) {
        t.Avviso = "Sezioni di verifica non registrate: eseguire le verifiche";
        return t;
    }
    static const char* const nomi[3] = {"piede", "mezzeria", "testa"};
    for (int k = 0; k < 3; ++k) {
        TSezioneDiVerifica v;
        v.Elemento = 1, v.Sezione = k + 1;
        v.Voce = "Elem 1 Sez " + std::to_string(k + 1);
        try {
            v.Disegno = SezioneColonnaCAVerificata(m, c, k).Sezione;
        } catch (const vantor::EMovra& x) {
            v.Avviso = x.what();
        }
        v.Diametri = ListaDiametriSezione(v.Disegno);
        auto r = LeggiEntrata(pf, P::ValResSezTrave + 140 * static_cast<std::size_t>(k), k, nomi[k], true,
                              pf.Get<float>(P::Xpos + 4 * k));
        // A middle section the checker did not check keeps an empty entry.
        if (!(k == 1 && r.CoeffSic == 0 && r.N == 0 && r.Mx == 0))
            v.Risultati.push_back(r);
        // A middle item without a result stays in the list, so positions remain foot, middle,
        // head; its Esito is -1.
        Intestazione(t, v);
        TestoDiametri(v);
        TestoRisultati(v, true);
        t.Sezioni.push_back(std::move(v));
    }
    return t;
}

TSezioniDiVerifica SezioniDiVerificaPareteCA(const nubrel::TInputMovra& m, const std::filesystem::path& base,
                                             int numParete, IFontiFerriParete& fonti)
{
    // p refers into the object held by pp, which therefore has to live until the function returns.
    const auto pp = LeggiPareteRisultati(base, numParete);
    const checkdata::TParete& p = *pp;
    // The drawing reads the wall and span files of these results: the
    // project's file name is put back on the way out.
    const std::filesystem::path prima = checkdata::NomeFileTmp();
    // The guard is set up before the name changes, so early returns and exceptions restore it too.
    // Code added here must not keep the changed name beyond this scope.
    genver::TAllaFine ripristina([&] {
        if (checkdata::NomeFileTmp() != prima)
            checkdata::ImpostaNomeFileTmp(prima);
    });
    if (prima != base)
        checkdata::ImpostaNomeFileTmp(base);
    TSezioniDiVerifica t;
    t.Tipo = "Parete";
    t.Ni = p.Ni, t.Nf = p.Nf;
    const int nAste = p.Elem.Conta(), nPezzi = p.NumPezzi;
    if (p.Mater != checkdata::MatCA || p.EsitoVerifica == checkdata::EV_None || nAste <= 0 || nPezzi <= 0) {
        t.Avviso = "Sezioni di verifica non registrate: eseguire le verifiche";
        return t;
    }
    // A block wall's lintels lay their bars in the block's courses.
    TGeometriaBloccoCassero blocco;
    // blocco is handed on only when this is true; otherwise the newer-wall drawing receives a null
    // pointer.
    const bool cassero = BloccoCasseroPareteCA(m, p, blocco);
    // One drawing per piece, shared by every member's items of that piece.
    std::vector<TGrafPoligoni> disegni(static_cast<std::size_t>(nPezzi));
    std::vector<std::string> avvisi(static_cast<std::size_t>(nPezzi));
    // Each piece has its own try, so one that cannot be drawn leaves the others intact. Note the
    // numbering: the newer-wall call takes the piece from 0, the other one from 1.
    for (int j = 0; j < nPezzi; ++j)
        try {
            // A newer wall: the bars where its storey design laid them (the
            // drawing data of the bar schedules do not place them in plan).
            if (p.NewVer)
                PoligoniSezionePareteNuova(p, j, disegni[static_cast<std::size_t>(j)],
                                           avvisi[static_cast<std::size_t>(j)], cassero ? &blocco : nullptr);
            else
                GeneraPoligoniGraficiParete(m, numParete, j + 1, fonti, disegni[static_cast<std::size_t>(j)]);
        } catch (const std::exception& x) {
            // Drops polygons added before the failure, so that a partial drawing is not shown
            // beside the notice.
            disegni[static_cast<std::size_t>(j)].clear();
            avvisi[static_cast<std::size_t>(j)] = x.what();
        }
    // Members run outside and pieces inside, so an item sits at i * nPezzi + j: with 3 pieces,
    // "Elem 2 Sez 1" is at index 3. SezionePreselezionata relies on the first member's pieces
    // coming first.
    for (int i = 0; i < nAste; ++i)
        for (int j = 0; j < nPezzi; ++j) {
            TSezioneDiVerifica v;
            v.Elemento = i + 1, v.Sezione = j + 1;
            v.Voce = "Elem " + std::to_string(i + 1) + " Sez " + std::to_string(j + 1);
            v.Poligoni = disegni[static_cast<std::size_t>(j)];
            v.Avviso = avvisi[static_cast<std::size_t>(j)];
            Intestazione(t, v);
            t.Sezioni.push_back(std::move(v));
        }
    return t;
}

int SezionePreselezionata(const TSezioniDiVerifica& s, int numSez)
{
    if (numSez <= 0)
        return 0;
    // Wall items hold no results to search, so the tab is used as a position: tab 2 selects index
    // 1, "Elem 1 Sez 2".
    if (s.Tipo == "Parete")
        return numSez <= static_cast<int>(s.Sezioni.size()) ? numSez - 1 : 0;
    // Entrata counts from 0 and numSez from 1, so tab 3 looks for entry 2. The first match wins.
    for (std::size_t i = 0; i < s.Sezioni.size(); ++i)
        for (const auto& r : s.Sezioni[i].Risultati)
            if (r.Entrata == numSez - 1)
                return static_cast<int>(i);
    return 0;
}

} // namespace checks
