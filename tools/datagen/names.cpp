// The twelve unit name files. Each faction has five word lists (cities, regions, people, nature,
// legend) and eight squadron call signs; every name group of the game takes twenty names from one
// list, told apart from the other groups of that list by a suffix, so no two groups of a faction
// share a name:
//   cities:  light cruisers, cruisers II, star cruisers III, treasure transporters "TT"
//   regions: battleships, star battleships II, light motherships III, motherships IV,
//            star motherships V, planet transporters "TP", auxiliaries "AX"
//   people:  light destroyers, destroyers II, star destroyers III, frigates IV, planet frigates V
//   nature:  stealth, star stealth II, explorers III, gunboats IV, planet gunboats V,
//            light transporters "LT", transporters "TR"
//   legend:  WarStars, planet WarStars II, artillery III, planet artillery IV, radar stations V
//   calls:   aircraft, "<call sign> <number>"
// Words are written with "_" for a blank.
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "datagen.h"

namespace hv::data {
namespace {

// One row of the faction table. It is filled by position and its seven fields have the same type,
// so the compiler cannot notice two lists written in the wrong order. The length checks in
// FileText only notice when calls changes place with one of the twenty-word lists; a swap of
// cities and people, say, would go straight into the output.
struct Faction {
  // Becomes part of the output path in NameFiles and the prefix of the error texts in FileText. It
  // has to differ between factions, because the path is the key under which the file text is
  // stored.
  const char* code;
  // This list and the next four hold exactly twenty words separated by blanks. A word may stand in
  // only one of the five lists of its faction: all five are used with no suffix and with II and
  // III, so a shared word would give the same name twice and FileText would throw.
  const char* cities;
  const char* regions;
  const char* people;
  const char* nature;
  const char* legend;
  // Exactly eight words, one for each kCalls row of kRules. A call sign may also be a word of
  // another list, as "Falke" is for GER, because the number that follows keeps "Falke 1" apart
  // from "Falke".
  const char* calls;
};

// clang-format off
const std::vector<Faction>& Factions() {
  // Built on the first call and then shared by reference; the rows only point at string literals,
  // which live as long as the program. A list that runs over several source rows is joined by the
  // compiler with nothing in between, so every row but the last needs its blank before the closing
  // quote. Without it two words melt into one, the list counts 19 and FileText throws.
  static const std::vector<Faction> factions = {
    {"USA",
     "Boston Denver Tacoma Phoenix Dallas Raleigh Omaha Tulsa Reno Austin Atlanta Memphis Spokane Toledo "
     "Fresno Dayton Mobile Albany Juneau Helena",
     "Columbia Dakota Ozark Cascadia Sierra Mojave Chesapeake Tennessee Carolina Virginia Vermont Wyoming "
     "Kentucky Oregon Alabama Nevada Montana Arizona Delaware Hudson",
     "Franklin Jefferson Lincoln Adams Grant Sherman Revere Hale Jackson Madison Monroe Tubman Douglass "
     "Earhart Lindbergh Glenn Armstrong Shepard Ride Aldrin",
     "Eagle Bison Cougar Puma Rattler Mustang Coyote Falcon Condor Grizzly Marlin Osprey Raven Hornet "
     "Wolverine Bobcat Heron Lynx Otter Badger",
     "Liberty Freedom Justice Valor Glory Union Pioneer Frontier Destiny Endeavor Enterprise Resolute "
     "Intrepid Defiant Vigilant Dauntless Triumph Patriot Sentinel Independent",
     "Ace Viper Maverick Razor Tomcat Ghost Blaze Thunder"},
    {"GER",
     "Bremen Dresden Hamburg Lubeck Rostock Koblenz Trier Hannover Leipzig Kassel Mainz Bonn Essen Jena Ulm "
     "Weimar Passau Augsburg Wismar Erfurt",
     "Bavaria Saxony Thuringia Hessen Baden Holstein Pomerania Franconia Swabia Westphalia Brandenburg "
     "Rhineland Eifel Harz Allgau Vogtland Spessart Odenwald Lausitz Uckermark",
     "Gauss Euler Kepler Leibniz Humboldt Goethe Schiller Bach Brahms Planck Roentgen Diesel Benz Zeppelin "
     "Otto Lilienthal Haydn Duerer Mozart Heine",
     "Adler Falke Wolf Luchs Baer Hai Orca Sperber Habicht Uhu Marder Iltis Dachs Keiler Puma Panther Tiger "
     "Jaguar Wiesel Elster",
     "Donner Blitz Sturm Walkuere Odin Thor Freya Loki Siegfried Brunhild Hagen Wotan Baldur Tyr Heimdall "
     "Fafnir Nibelung Rheingold Eisenherz Feuerstein",
     "Falke Adler Sperber Kobra Greif Blitz Kondor Geier"},
    {"BRI",
     "London York Bristol Leeds Exeter Dover Bath Chester Durham Oxford Glasgow Cardiff Belfast Norwich "
     "Carlisle Plymouth Lincoln Truro Ripon Wells",
     "Albion Cornwall Devon Kent Wessex Mercia Northumbria Caledonia Cumbria Essex Sussex Yorkshire Lothian "
     "Argyll Fife Dorset Somerset Avalon Ulster Hebrides",
     "Nelson Drake Raleigh Cook Newton Darwin Churchill Wellington Hawke Rodney Jervis Anson Frobisher "
     "Shackleton Faraday Babbage Turing Brunel Keats Byron",
     "Lion Stag Badger Hawk Kestrel Otter Fox Heron Swift Curlew Merlin Raven Osprey Gannet Puffin Harrier "
     "Falcon Hound Boar Wren",
     "Britannia Camelot Excalibur Lancelot Gawain Galahad Percival Guinevere Pendragon Invincible Indomitable "
     "Illustrious Formidable Victorious Renown Repulse Vanguard Warspite Dreadnought Hood",
     "Spitfire Hurricane Typhoon Tempest Lightning Harrier Mosquito Vulcan"},
    {"JAP",
     "Kyoto Osaka Nagoya Sendai Kobe Nara Sapporo Hakata Kure Sasebo Nagasaki Yokohama Kagoshima Niigata "
     "Matsue Okayama Kanazawa Hakodate Toyama Mito",
     "Yamato Musashi Shinano Kii Izumo Hyuga Ise Mutsu Nagato Settsu Kaga Akagi Hiei Kongo Haruna Kirishima "
     "Fuso Yamashiro Tosa Satsuma",
     "Hayabusa Fubuki Yukikaze Shiranui Kagero Amatsukaze Hatsuyuki Murakumo Akatsuki Ikazuchi Inazuma "
     "Hibiki Asashio Kasumi Arashi Nowaki Isokaze Urakaze Hamakaze Tanikaze",
     "Tora Kitsune Taka Washi Tsuru Kawasemi Sakura Kiku Ume Matsu Take Momiji Hotaru Kumo Ryu Kame Koi Same "
     "Kuma Shika",
     "Amaterasu Susanoo Tsukuyomi Raijin Fujin Hachiman Inari Benten Bishamon Ebisu Kirin Hoo Tengu Kappa "
     "Oni Tanuki Kaminari Tenshi Shogun Ronin",
     "Zero Shiden Raiden Hayate Gekko Suisei Tenzan Ginga"},
    {"CAN",
     "Toronto Ottawa Quebec Halifax Calgary Regina Victoria Windsor Moncton Kingston Hamilton Sudbury Laval "
     "Gatineau Kelowna Nanaimo Saguenay Timmins Yellowknife Whitehorse",
     "Ontario Alberta Manitoba Yukon Nunavut Labrador Acadia Cariboo Klondike Athabasca Muskoka Gaspe "
     "Niagara Okanagan Kootenay Algonquin Laurentia Prairie Tundra Saskatoon",
     "Cartier Champlain Brock Tecumseh Currie Banting Bell Laurier Macdonald Mackenzie Hudson Thompson "
     "Fraser Vancouver Simcoe Frontenac Montcalm Riel Brant Bishop",
     "Beaver Moose Caribou Loon Orca Lynx Wolverine Elk Walrus Narwhal Muskox Raven Goose Pike Sturgeon "
     "Marten Fisher Wapiti Cougar Bear",
     "Maple Aurora Northstar Borealis Glacier Iceberg Blizzard Avalanche Thunder Polaris Cascade Timber "
     "Granite Summit Voyageur Sentinel Dominion Frontier Huron Iroquois",
     "Arrow Canuck Sabre Voodoo Starfighter Hornet Chinook Snowbird"},
    {"SCA",
     "Oslo Bergen Stockholm Uppsala Malmo Gothenburg Aarhus Odense Helsinki Turku Tampere Trondheim Narvik "
     "Kiruna Lulea Aalborg Esbjerg Visby Tromso Reykjavik",
     "Lapland Jutland Gotland Oland Karelia Finnmark Telemark Dalarna Skane Smaland Halland Nordland "
     "Varmland Savo Uusimaa Hordaland Lofoten Svalbard Aland Vastmanland",
     "Nansen Amundsen Linnaeus Celsius Nobel Tycho Bohr Orsted Sibelius Ibsen Strindberg Grieg Kierkegaard "
     "Andersen Vasa Gustav Olav Harald Eriksson Leif",
     "Ulv Bjorn Orn Falk Lodjur Alg Ren Sal Hval Ravn Ugle Havorn Isbjorn Jerv Rype Lom Skarv Laks Torsk Mink",
     "Valhalla Yggdrasil Mjolnir Gungnir Bifrost Asgard Midgard Ragnarok Sleipnir Fenrir Jormungand Skadi "
     "Njord Frigg Idun Ull Vidar Vale Bragi Forseti",
     "Gripen Viggen Draken Tunnan Lansen Mjolner Valkyr Storm"},
    {"ITA",
     "Verona Padova Siena Pisa Lucca Trento Udine Salerno Pescara Cagliari Palermo Catania Messina Perugia "
     "Assisi Ravenna Livorno Brescia Bergamo Taranto",
     "Toscana Umbria Liguria Calabria Sicilia Sardegna Abruzzo Molise Marche Piemonte Campania Basilicata "
     "Friuli Trentino Lombardia Romagna Emilia Aosta Salento Cilento",
     "Garibaldi Colombo Vespucci Galilei Marconi Volta Fermi Dante Petrarca Verdi Puccini Rossini Leonardo "
     "Raffaello Giotto Cavour Mazzini Doria Caboto Polo",
     "Aquila Falco Lupo Orso Leone Tigre Squalo Delfino Vipera Cobra Lince Pantera Sparviero Airone Gabbiano "
     "Rondine Civetta Volpe Cervo Cinghiale",
     "Giove Marte Nettuno Vulcano Apollo Minerva Diana Mercurio Saturno Giano Vesta Aurora Fortuna Vittoria "
     "Gloria Ardito Audace Fulmine Tempesta Baleno",
     "Folgore Saetta Veltro Centauro Freccia Falco Ariete Condor"},
    {"BNX",
     "Amsterdam Rotterdam Utrecht Leiden Delft Gouda Haarlem Breda Tilburg Nijmegen Antwerp Ghent Bruges "
     "Liege Namur Mons Leuven Ostend Arlon Esch",
     "Holland Zeeland Friesland Brabant Limburg Flanders Wallonia Ardennes Drenthe Gelderland Overijssel "
     "Groningen Hainaut Luxembourg Veluwe Kempen Texel Walcheren Twente Betuwe",
     "De_Ruyter Tromp Evertsen Heyn Tasman Barentsz Huygens Erasmus Rembrandt Vermeer Rubens Bruegel "
     "Mercator Spinoza Grotius Lorentz Escher Oranje Nassau Egmont",
     "Leeuw Adelaar Valk Wolf Vos Reiger Ooievaar Zwaan Havik Uil Otter Bever Das Hert Zeehond Haai "
     "Bruinvis Kievit Meeuw Kraai",
     "Batavia Hollandia Belgica Concordia Eendracht Unie Vrijheid Moed Trouw Glorie Victorie Fortuna "
     "Mercurius Jupiter Pollux Castor Atlas Titan Orion Vega",
     "Orkaan Storm Bliksem Donder Zwaluw Griffioen Sperwer Buizerd"},
    {"AUS",
     "Sydney Perth Brisbane Adelaide Hobart Darwin Cairns Geelong Ballarat Bendigo Townsville Mackay "
     "Bunbury Albany Broome Dubbo Orange Wagga Mildura Launceston",
     "Kimberley Pilbara Gippsland Riverina Arnhem Outback Tasmania Queensland Nullarbor Kakadu Flinders "
     "Mallee Coorong Grampians Daintree Barossa Hunter Murray Snowy Kosciuszko",
     "Bass Hume Sturt Burke Wills Oxley Lawson Blaxland Monash Chauvel Kingsford Florey Mawson Hargrave "
     "Lalor Parkes Deakin Barton Curtin Menzies",
     "Kangaroo Koala Wombat Dingo Emu Kookaburra Platypus Echidna Wallaby Taipan Goanna Cassowary Brolga "
     "Quokka Bilby Numbat Galah Magpie Dugong Barramundi",
     "Anzac Bunyip Yowie Rainbow Dreamtime Uluru Boomerang Woomera Didgeridoo Waratah Wattle Eureka "
     "Endeavour Sirius Success Stalwart Sentinel Swan Coral Southerly",
     "Wirraway Boomerang Sabre Mirage Hornet Raptor Wedgetail Kingfisher"},
    {"NEZ",
     "Auckland Wellington Dunedin Napier Nelson Hamilton Tauranga Rotorua Timaru Gisborne Whanganui "
     "Masterton Oamaru Picton Kaikoura Queenstown Blenheim Ashburton Taupo Westport",
     "Canterbury Otago Southland Waikato Taranaki Northland Marlborough Westland Fiordland Coromandel "
     "Manawatu Wairarapa Tasman Rakiura Aotearoa Kaipara Hokianga Ruapehu Tongariro Hauraki",
     "Hillary Rutherford Seddon Ballance Upham Batten Busby Hobson Selwyn Grey Vogel Massey Fraser Kirk "
     "Holyoake Freyberg Ngata Pomare Hongi Kupe",
     "Kiwi Tui Kea Kaka Moa Weka Takahe Kereru Pukeko Tuatara Kahu Ruru Hoiho Korimako Piwakawaka Titi Toroa "
     "Kuaka Karearea Matuku",
     "Maui Tane Tangaroa Rangi Papa Tawhiri Rongo Tumatauenga Haumia Ruaumoko Whiro Hine Taniwha Manaia "
     "Pounamu Haka Mana Wairua Aroha Kaitiaki",
     "Skyhawk Orion Hercules Kittyhawk Corsair Mustang Vampire Venom"},
    {"SSR",
     "Moskva Leningrad Kiev Minsk Riga Tallinn Vilnius Odessa Sevastopol Kazan Samara Omsk Tomsk Irkutsk "
     "Murmansk Arkhangelsk Novgorod Tula Perm Baku",
     "Ural Sibir Kamchatka Altai Crimea Karelia Kuban Taimyr Yakutia Baikal Volga Don Kola Amur Sakhalin "
     "Chukotka Tuva Buryatia Kavkaz Taiga",
     "Gagarin Tereshkova Leonov Korolev Tsiolkovsky Titov Komarov Lomonosov Mendeleev Pushkin Tolstoy "
     "Gorky Chekhov Suvorov Kutuzov Nakhimov Ushakov Zhukov Popov Pavlov",
     "Medved Volk Sokol Berkut Orel Lis Rys Sobol Tigr Kit Akula Shchuka Osetr Yastreb Voron Sova Zubr Los "
     "Barsuk Tyulen",
     "Slava Pobeda Rodina Zarya Vostok Voskhod Soyuz Mir Salyut Energiya Buran Proton Kosmos Sputnik Molniya "
     "Raduga Okean Avrora Smelyy Grozny",
     "Grach Strizh Sapsan Kondor Strela Molot Vikhr Uragan"},
    {"SAM",
     "Santiago Lima Quito Bogota Caracas Recife Salvador Belem Manaus Cusco Arequipa Valparaiso Rosario "
     "Cordoba Mendoza Asuncion Montevideo Medellin Cali Natal",
     "Patagonia Pampas Amazonas Andes Atacama Chaco Bahia Parana Minas Goias Araucania Guayas Orinoco "
     "Magdalena Pantanal Altiplano Llanos Misiones Cuyo Maule",
     "Bolivar Sucre San_Martin Artigas Miranda Belgrano Sarmiento Morazan Tupac Atahualpa Lautaro "
     "Caupolican Tiradentes Dumont Neruda Mistral Borges Cortazar Villalobos Piazzolla",
     "Condor Jaguar Puma Ocelot Caiman Anaconda Piranha Tucan Quetzal Llama Vicuna Alpaca Capybara Tapir "
     "Harpia Colibri Guanaco Nandu Arara Boto",
     "Inti Pachamama Viracocha Illapa Supay Amaru Curupira Saci Iara Boitata Tupa Kuarahy Jasy Eldorado "
     "Paititi Libertad Esperanza Victoria Fortaleza Aurora",
     "Tucano Pucara Pampa Xavante Mirage Kfir Gaucho Cangaceiro"},
  };
  return factions;
}
// clang-format on

std::vector<std::string> Words(const char* list) {
  std::vector<std::string> out;
  std::istringstream in(list);
  std::string w;
  // Extraction splits at any run of white space, so double or trailing blanks do no harm and an
  // empty list gives an empty vector.
  while (in >> w) {
    // The underscores are replaced only after the split. "De_Ruyter" therefore counts as one word
    // of the twenty and comes out as "De Ruyter"; replacing them first would make two words of it.
    for (char& c : w)
      if (c == '_') c = ' ';
    out.push_back(w);
  }
  return out;
}

// The values index the pools array in FileText, so the order here and the order of that
// initializer must change together. kCalls stays last: the check for twenty words runs over the
// indices below it.
enum Pool { kCities, kRegions, kPeople, kNature, kLegend, kCalls };

// One row of kRules makes one group of twenty names. The rows are worked through in table order,
// which is also the order of the groups in the file.
struct GroupRule {
  // Printed in the heading of the group and again in front of its last ten names.
  int group;
  Pool pool;
  // Appended to the word as it stands, so it brings its own leading blank: "Eagle" and " LT" give
  // "Eagle LT". Rows with kCalls ignore it, since their names end in a number instead. With the
  // suffix a name may have 15 characters at most, which leaves 11 for a word that also takes "
  // III"; "Kierkegaard III" just fits.
  const char* suffix;  // "" plain
};

// clang-format off
constexpr GroupRule kRules[] = {
  {2, kNature, " LT"}, {3, kNature, " TR"}, {6, kRegions, " TP"}, {8, kCities, " TT"},
  {13, kNature, ""}, {16, kNature, " II"}, {20, kNature, " III"}, {25, kNature, " IV"}, {28, kNature, " V"},
  {30, kPeople, " IV"}, {33, kPeople, " V"}, {35, kLegend, ""}, {37, kLegend, " II"},
  {40, kPeople, ""}, {43, kPeople, " II"}, {46, kPeople, " III"},
  {50, kCities, ""}, {53, kCities, " II"}, {56, kCities, " III"},
  {63, kRegions, ""}, {66, kRegions, " II"}, {70, kRegions, " III"}, {73, kRegions, " IV"}, {76, kRegions, " V"},
  {80, kCalls, ""}, {81, kCalls, ""}, {82, kCalls, ""}, {83, kCalls, ""}, {84, kCalls, ""},
  {86, kCalls, ""}, {87, kCalls, ""}, {88, kCalls, ""},
  {90, kRegions, " AX"}, {100, kLegend, " III"}, {103, kLegend, " IV"}, {109, kLegend, " V"},
};
// clang-format on

std::string NameLine(int field, const std::vector<std::string>& names, std::size_t from) {
  // Room for seven characters and the terminator. The number is right-aligned in four columns; one
  // of more than four digits would push the names out of their columns.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%4d", field);
  std::string line = buf;
  // Takes five names starting at from, with no check of its own, so the caller must pass a vector
  // that holds at least from + 5 of them.
  for (std::size_t i = from; i < from + 5; ++i) {
    std::string n = names[i];
    // Pads the name to a fixed column of 16, so the names start at character offsets 4, 20, 36, 52
    // and 68. The first follows the number with no blank between, as in "  50Atlanta", so a line
    // is divided by position and not by blanks. resize would also cut a longer name, but the limit
    // of 15 in FileText rules that out and keeps at least one blank between neighbours.
    n.resize(16, ' ');
    line += n;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // The line end is added after the padding of the last name has been trimmed, since the trimming
  // loop stops at the first character that is not a blank.
  return line + "\r\n";
}

// Builds the whole text of one faction: it splits the lists, checks their lengths, then writes
// five lines for each rule, a heading and four lines of five names. Any broken rule in the word
// lists ends in a runtime_error that starts with the faction code, so a faulty table gives no text
// at all.
std::string FileText(const Faction& f) {
  // Must follow the order of Pool, because the rules pick their list by that value.
  const std::vector<std::string> pools[] = {Words(f.cities), Words(f.regions), Words(f.people),
                                            Words(f.nature), Words(f.legend), Words(f.calls)};
  // Stops before kCalls, which has its own length. The check has to come before the rules are
  // applied, as the loop below reads entries 0 to 19 without looking at the size.
  for (int p = 0; p < 5; ++p)
    if (pools[p].size() != 20) throw std::runtime_error(std::string(f.code) + ": a word list is not 20 long");
  // The call signs are handed out one per kCalls row, and kRules has eight such rows. Another row
  // of that kind needs a ninth word in every faction and a new number here; otherwise the index
  // would run past the end of the list.
  if (pools[kCalls].size() != 8) throw std::runtime_error(std::string(f.code) + ": call signs are not 8");

  std::string text;
  // All names of this faction so far, across its groups. It starts empty for each faction, so
  // different factions may share a name, as USA and GER do with "Puma".
  std::vector<std::string> all;
  // Index of the next unused call sign. It counts kCalls rows and does not depend on the group
  // number, so the gap at 85 costs nothing: for USA group 84 gets "Tomcat" and group 86 gets
  // "Ghost".
  int call = 0;
  for (const GroupRule& r : kRules) {
    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i) {
      // The two kinds of name. A call-sign group repeats one word with the numbers 1 to 20, "Ace
      // 1" to "Ace 20"; the other groups take the twenty words in list order and add the suffix.
      std::string n = r.pool == kCalls ? pools[kCalls][call] + " " + std::to_string(i + 1)
                                       : pools[r.pool][i] + r.suffix;
      // One less than the column width in NameLine, so that a blank always remains after the name.
      // The length is taken with the suffix or number included.
      if (n.size() > 15) throw std::runtime_error(std::string(f.code) + ": name too long: " + n);
      // Compares with every earlier name of the faction, which also catches a word written twice
      // in one list. A plain scan is enough here: the 36 rules make 720 names per faction.
      for (const std::string& seen : all)
        if (seen == n) throw std::runtime_error(std::string(f.code) + ": name twice: " + n);
      all.push_back(n);
      names.push_back(n);
    }
    // Moves on only after all twenty names are made, so a group keeps one call sign throughout.
    if (r.pool == kCalls) ++call;
    // Large enough for the fixed words and any two int values.
    char head[64];
    std::snprintf(head, sizeof head, "%4d  name group %d\r\n", r.group, r.group);
    text += head;
    // The first ten names carry 0 in the number column and the last ten carry the group number.
    // The starts 0, 5, 10 and 15 cover the twenty names once each.
    text += NameLine(0, names, 0);
    text += NameLine(0, names, 5);
    text += NameLine(r.group, names, 10);  // names 11..15 count
    text += NameLine(r.group, names, 15);  // names 16..20 count
  }
  return text;
}

}  // namespace

// Returns the files keyed by their relative path; nothing is written to disk here. An exception
// from FileText passes straight through, so the caller gets either the files of all factions or
// none.
FileSet NameFiles() {
  FileSet files;
  // The first literal is wrapped in std::string because code is a plain char pointer, and two
  // pointers cannot be joined with +. For USA the key is "BAZE/IME/F30_NUSA.TXT".
  for (const Faction& f : Factions()) files[std::string("BAZE/IME/F30_N") + f.code + ".TXT"] = FileText(f);
  return files;
}

}  // namespace hv::data
