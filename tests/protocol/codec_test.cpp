/*
 * Pins the layers beneath the messages: length-prefixed framing, percent escaping and the reading
 * of JSON into typed structs. The Fields tests go through read(), which parses a body and fills a
 * Sample by way of its fields(). Loosely typed but clear values are converted, and the rest end in
 * Error or Undecided. The last test pairs link messages with their JSON through expect_wire.
 */
#include <gmock/gmock.h>

#include "protocol/error.h"
#include "protocol/escape.h"
#include "protocol/frame.h"
#include "protocol/link.h"
#include "protocol/wire.h"

namespace quorin::protocol {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::ThrowsMessage;

struct Sample {
  int id = 0;
  std::string name = "unnamed";
  bool result = false;
  std::vector<int> list;
  std::map<int, std::string> places;

  // id is called directly, so its key must be present; optional() keeps the member's initial value
  // when the key is absent.
  void fields(Fields& f) {
    f("id", id);
    f.optional("name", name);
    f.optional("result", as_text(result));
    f.optional("list", list);
    f.optional("places", places);
  }
};

Sample read(std::string_view json) {
  return Message::parse(json).as<Sample>();
}

TEST(Frame, CountsBytesAndRefusesWhatFiveDigitsCannotDescribe) {
  // The header counts bytes, not letters: two Cyrillic letters take four in UTF-8.
  EXPECT_EQ(frame("да"), "00004да");
  EXPECT_EQ(frame(std::string(99'999, 'x')).substr(0, 6), "99999x");
  EXPECT_THROW(frame(std::string(100'000, 'x')), Error);
}

TEST(Frame, ArrivesWholeWhereverTheStreamIsCut) {
  const std::string stream = frame("первый") + frame("") + frame("third");
  // Cuts fall inside headers and two-byte letters too. The empty body must come back as a value,
  // or the drain loop would stop before "third".
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader;
    std::vector<std::string> bodies;
    for (const auto& portion : {stream.substr(0, cut), stream.substr(cut)}) {
      reader.feed(portion);
      while (auto body = reader.next()) bodies.push_back(*body);
    }
    EXPECT_THAT(bodies, ElementsAre("первый", "", "third")) << "cut at " << cut;
  }
}

TEST(Frame, ReaderRecoversFromABadHeader) {
  FrameReader reader;
  reader.feed("-0002{}");
  EXPECT_THROW(reader.next(), Error);
  // Gives "{}" only if the body behind the refused header is gone; otherwise the next five bytes
  // would be "{}000".
  reader.feed("00002{}");
  EXPECT_EQ(reader.next(), "{}");
}

TEST(Escape, EncodesSeparatorsAndControlsButNotPercent) {
  EXPECT_EQ(escape("a b&c=+\n\x7f 100%я"), "a+b%26c%3D%2B%0A%7F+100%я");
  // A percent sign without two hex digits after it stays as text, as in "%4%" and "%-1".
  EXPECT_EQ(unescape("a+b%26c%2b%41%4%zz%-1%"), "a b&c+A%4%zz%-1%");
  EXPECT_EQ(urldecode("a%0D%0Ab%0D"), "a\nb\r");
}

TEST(Fields, ReadsWhatTheServerMeant) {
  // An array read as a map is keyed from 1 and its null is skipped, so "b" lands under 2.
  const Sample loose = read(R"({"id":"12","name":7,"result":"true","list":{},"places":[null,"b"]})");
  EXPECT_EQ(loose.id, 12);
  EXPECT_EQ(read(R"({"id":"3.0"})").id, 3);
  EXPECT_EQ(loose.name, "7");
  EXPECT_TRUE(loose.result);
  EXPECT_THAT(loose.places, ElementsAre(Pair(2, "b")));
  EXPECT_EQ(read(R"({"id":1,"name":null,"places":[]})").name, "unnamed");
}

TEST(Fields, AResultIsTrueOrFalseAndNothingElse) {
  EXPECT_FALSE(read(R"({"id":1,"result":"false"})").result);
  for (const char* other : {R"(1)", R"("1")", R"(true)", R"(0)", R"("True")", R"("")", R"({})"}) {
    EXPECT_THROW(read(std::string(R"({"id":1,"result":)") + other + "}"), Undecided) << other;
  }
}

TEST(Fields, NamesTheKeyThatIsWrong) {
  // Paths start at p, and [] stands for a list element without its index. 1e30 does not fit an int
  // and is reported as no number.
  const std::pair<const char*, const char*> cases[] = {
      {R"({})", "p.id is missing"},
      {R"({"id":1e30})", "p.id is not a number"},
      {R"({"id":"nan"})", "p.id is not a number"},
      {R"({"id":2.5})", "p.id is not a whole number"},
      {R"({"id":"2.5"})", "p.id is not a whole number"},
      {R"({"id":1,"list":[1,0.5]})", "p.list[] is not a whole number"},
      {R"({"id":1,"list":[1,{}]})", "p.list[] is not a number"},
      {R"({"id":1,"places":{"01":"a"}})", "p.places is not keyed"},
      {R"({"id":1,"name":[]})", "p.name is not a text"},
  };
  for (const auto& bad : cases)
    EXPECT_THAT([&] { read(bad.first); }, ThrowsMessage<Error>(HasSubstr(bad.second)));
}

TEST(Message, RefusesGarbageWithoutQuotingIt) {
  // Cut-off JSON, an array instead of an object, and 40,000 nested brackets, which must end in
  // Error instead of exhausting the stack.
  for (const std::string& body : {std::string(R"({"pass":"hunter2)"), std::string(R"(["hunter2"])"),
                                  R"({"p":)" + std::string(40'000, '[') + std::string(40'000, ']') + "}"}) {
    EXPECT_THAT([&] { Message::parse(body); }, ThrowsMessage<Error>(Not(HasSubstr("hunter2"))));
  }
}

TEST(Wire, LinkMessages) {
  expect_wire(request::MakeClientsErrorLogs{"boom", "Warrior:make_shoot"},
              R"({"m":10,"f":"make_clients_error_logs",
                  "p":{"error_message":"boom","func_name":"Warrior:make_shoot"}})");
  expect_wire(reply::CheckConnection{1'700'000'000'123},
              R"({"s":1,"f":"check_connection","p":{"new_time":1700000000123}})");
  expect_wire(reply::ServerError{}, R"({"s":1,"f":"server_error","p":{}})");
  expect_wire(reply::SocketDestroy{}, R"({"s":1,"f":"socket_destroy","p":{}})");
  expect_wire(reply::ReconectClient{}, R"({"s":1,"f":"reconect_client","p":{}})");
}

}  // namespace
}  // namespace quorin::protocol
