// Constructs, derives from, calls and destroys the library's classes from outside.
#include <Vitrea/Vitrea.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

/// A host's own class. Its virtual table names every virtual member of T, so each must have been exported.
template <class T>
struct Derived : T {
  using T::T;
  // Replaces the library's name for the class. Works then looks for z_host in the answer of
  // LowerClassName, which shows that a call made inside the base class reaches the host's
  // override.
  Z_LStringW ClassName() const override { return L"Z_Host"; }
};

// T is named by the caller and the constructor arguments are deduced, as in
// Works<Z_StdRunderAufNkStellen>(2). The checks gather in one flag, so there is at most one
// message for each class.
template <class T, class... Arguments>
bool Works(Arguments... arguments) {
  // The host allocates the object itself, and the inherited constructors pass the arguments on to
  // T. On return it is destroyed as a Derived<T>, which runs the destructor of T from outside the
  // library.
  auto const object = std::make_unique<Derived<T>>(arguments...);
  // The clone is held and deleted through IObject, so its destruction depends on the virtual
  // destructor.
  std::unique_ptr<IObject> const clone(object->Clone());
  // Derived does not override Clone, so the copy is a plain T and answers with the name of T
  // rather than Z_Host. The pointer is tested before it is used, so a null clone counts as a
  // failure and does not crash the program.
  bool good = object->LowerClassName() == L"z_host" && clone && clone->ClassName() == T::StaticClassName();
  // Only data objects and their lists are put through an archive. For other classes the branch is
  // discarded at compile time, so they need not have these members.
  if constexpr (std::is_base_of_v<IGlasDataObject, T> || std::is_base_of_v<IGlasDataObjectListe, T>) {
    Z_Archive archive;
    object->StoreToArchive(archive, nullptr);
    // Reads back what the line before has stored, from the same archive and again without an info
    // object. The values are not compared. What counts is that the archive has not failed after
    // both calls.
    object->LoadFromArchive(archive, nullptr);
    good = good && !archive.HasFailed();
  }
  // The static name is needed here, because the object itself would only say Z_Host.
  if (!good) std::cerr << T::StaticClassName().ToUtf8() << " does not work for a host\n";
  return good;
}

/// For classes that are built from a key or from nothing.
template <class... T>
bool AllWork() {
  // The pointer carries nothing but a type. It is never read, so a null pointer will do, and no
  // object has to exist before Works builds one.
  auto const works = []<class One>(One*) {
    // A class that can be built from a key is built with key 1, even if it has a default
    // constructor as well. The choice is made at compile time, so the call that does not fit is
    // never instantiated.
    if constexpr (std::is_constructible_v<One, Z_ID>) {
      return Works<One>(Z_ID(1));
    } else {
      return Works<One>();
    }
  };
  // The fold stops at the first class that does not work. Later classes of the same group are then
  // not tried, and their faults appear only once the first is mended.
  return (works(static_cast<T*>(nullptr)) && ...);
}

}  // namespace

// Groups the classes by folder, and a new class has to be added to its group by hand to be tried
// at all. A class whose constructor needs something other than a key gets a Works call of its own
// with fitting arguments.
int main() {
  // Each group is one element of the array, so a failure in one does not keep the next from
  // running. A single chain of && over all groups would end at the first failure.
  bool const results[] = {
      // framework
      AllWork<IGlasDataObjectListe>(),
      // prices
      AllWork<Z_GlasDichtungZuschlag, Z_GlasDichtungZuschlagListe, Z_GlasFlaechenVerhaeltnisZuschlag,
              Z_GlasFlaechenVerhaeltnisZuschlagListe, Z_GlasGroessenZuschlag, Z_GlasGroessenZuschlagListe,
              Z_GlasGrundPreisErmittlung, Z_GlasGrundPreisErmittlungListe, Z_GlasModellZuschlag,
              Z_GlasModellZuschlagListe, Z_GlasPreis_EinzelPreis, Z_GlasPreis_PreisListe, Z_GlasPreis_PreisTabelle,
              Z_GlasPreisermittlung, Z_GlasPreisermittlungListe, Z_GlasPreisgruppe, Z_GlasPreisgruppenListe,
              Z_GlasRabattgruppe, Z_GlasRabattgruppenListe, Z_GlasSprFlaechenZuschlag, Z_GlasSprFlaechenZuschlagListe,
              Z_GlasStaffelpreis, Z_GlasStaffelpreisListe, Z_GlasStufenZuschlag, Z_GlasStufenZuschlagListe,
              Z_GlasTabellenRaster, Z_GlasTabellenRasterListe, Z_GlasTabellenValue, Z_GlasTabellenValueListe,
              Z_GlasZuschlag, Z_StdRunderAufXFacheVon0Komma05, Z_StdRunderAufXFacheVon0Komma5, Z_StdRunderOhneNK>(),
      Works<Z_StdRunderAufNkStellen>(2) && Works<Z_StdRunderAufVkStellen>(2),
      // products
      AllWork<Z_GlasEigenschaften, Z_GlasProduktEigenschaften, Z_GlasMassGrenzen, Z_GlasMultiRandverbund,
              Z_GlasProduktVorlage, Z_GlasProduktVariante, Z_SandwichProdukt, Z_GlasProduktListe,
              Z_GlasProduktAenderbarFlags, Z_GlasProduktScheibe, Z_GlasProduktSZR, Z_GlasProduktElementListe,
              Z_GlasProduktUebersicht, Z_GlasProduktUebersichtListe, Z_GlasProduktgruppe, Z_GlasProduktgruppeListe,
              Z_GlasProduktgruppenTree, Z_GlasServiceProdukt, Z_GlasServiceProduktListe, Z_GlasStandardProdukt,
              Z_GlasStandardProduktListe, Z_GlasStandardProduktUebersicht, Z_GlasStandardProduktUebersichtListe,
              Z_GlasTechnischeWerte>(),
      Works<Z_DetailInfoScheibe>(L"a", L"b", true, false),
      // panes
      AllWork<Z_GlasBasisGlasArt, Z_GlasBasisGlasArtListe, Z_GlasBeschichtung, Z_GlasBeschichtungListe, Z_GlasDicke,
              Z_GlasDicke_Verbund, Z_GlasDicke_Sandwich, Z_GlasDickeListe, Z_GlasGlasFarbe, Z_GlasProfilFarbe,
              Z_GlasFarbBasisListe, Z_GlasEinfachGlas, Z_GlasEinfachESGlas, Z_GlasOrnamentGlas, Z_GlasOrnamentESGlas,
              Z_GlasVerbundGlas, Z_GlasOrnamentVerbundGlas, Z_GlasSandwich, Z_GlasGlasListe, Z_GlasGlasStufenVerbund,
              Z_GlasGlasStufenVerbundListe, Z_GlasSandwichArtikel, Z_GlasSandwichArtikelListe, Z_GlasVerbundElement,
              Z_GlasVerbundElementListe, Z_GlasVerbundstoff, Z_GlasVerbundstoffListe>(),
      // components
      AllWork<Z_GlasAbstandshalter, Z_GlasAbstandshalterListe, Z_GlasGasFuellung, Z_GlasGasFuellungListe,
              Z_GlasInSprosse, Z_GlasInSprosseListe, Z_GlasInSprossenDicke, Z_GlasInSprossenDickeListe,
              Z_GlasInSprossenFeldProfilPreis, Z_GlasInSprossenZuschlagPreis, Z_GlasInSprossenZuschlagSatz,
              Z_GlasInSprossenFarbPreisListe, Z_GlasInSprossenFarbe, Z_GlasInSprossenFarbeListe,
              Z_GlasKantenbearbeitungen, Z_GlasKantenbearbeitungenListe, Z_GlasOrnamentBasis, Z_GlasGasartBasis,
              Z_GlasAbstandshalterBasis, Z_GlasDichtungBasis, Z_GlasDichtungAusfBasis, Z_GlasSprossenBasis,
              Z_GlasSprossenParamBasis, Z_GlasKomponentenBasisListe, Z_GlasPSIWert, Z_GlasPSIWertListe,
              Z_GlasRandeinfaerbungen, Z_GlasRandeinfaerbungenListe, Z_GlasSZRDicke, Z_GlasSZRDickeListe,
              Z_GlasSZRFarbPreis, Z_GlasSZRFarbPreisListe, Z_GlasSZRFarbe, Z_GlasSZRFarbeListe, Z_GlasSekundaerDichtung,
              Z_GlasSekundaerDichtungListe>(),
      // rules
      AllWork<Z_CheckupItem, Z_CheckupItemListe, Z_CheckupObjectTerm, Z_CheckupObject, Z_CheckupObjectEntry,
              Z_CheckupObjectEntryFieldToField, Z_CheckupObjectEntryList, Z_GlasLimitationResult,
              Z_GlasLimitationResultListe, Z_GlasProduktLimitation, Z_GlasProduktLimitationListe, Z_GlasProduktRegel,
              Z_GlasProduktRegelListe, Z_GlasProduktValidator, Z_GlasProduktValidatorListe, Z_GlasSondererlaubnis,
              Z_GlasSondererlaubnisListe>(),
      // evaluation
      AllWork<Z_EvaluationArtikel, Z_EvaluationArtikelListe, Z_EvaluationScheibe, Z_EvaluationSprosse,
              Z_EvaluationStufe, Z_EvaluationScheibeListe, Z_EvaluationSprosseListe, Z_EvaluationStufeListe,
              Z_EvaluationInputDaten, Z_EvaluationOutputDaten, Z_GlasRequestInSprosse, Z_GlasRequestProdukt>(),
      // suppliers
      AllWork<Z_GlasLieferant, Z_GlasLieferantListe, Z_GlasLieferantenEinstellungen,
              Z_GlasLieferantenEinstellungenListe>(),
      // mappings
      AllWork<Z_GlasMapping_Abstandhalter, Z_GlasMapping_AbstandhalterListe, Z_GlasMapping_ProfilFarbe,
              Z_GlasMapping_ProfilFarbeListe, Z_GlasMapping_Sonderglas, Z_GlasMapping_SonderglasListe,
              Z_GlasMappingSonderglasUebersicht, Z_GlasMappingSonderglasUebersichtListe, Z_GlasMapping_Sprosse,
              Z_GlasMapping_SprosseListe, Z_GlasMapping_Standardglas, Z_GlasMapping_StandardglasListe,
              Z_GlasMappingStandardglasUebersicht, Z_GlasMappingStandardglasUebersichtListe,
              Z_GlasProduktReplacement>(),
      // texts
      AllWork<Z_GlasDruckTextaufbau, Z_GlasDruckTextaufbauListe, Z_GlasTextAbschnitt, Z_GlasTextAbschnittListe>(),
      // settings
      AllWork<Z_GlasTextWiderstandsklasse, Z_GlasSystemEinstellungListe, Z_GlasSystemRefHelper,
              Z_GlasSystemRefHelperListe, Z_GlasUserZeitEntry, Z_GlasUserZeitEntryListe, Z_GlasUserZeitFilter,
              Z_GlasUserZeitFilterListe, Z_GlasUserZeitTabelle, Z_GlasUserZeitTabelleListe>(),
  };
  // The exit code is 0 only if no group answered false, which is how a test runner learns the
  // result.
  return std::ranges::count(results, false) == 0 ? 0 : 1;
}
