// Numbers, data values, argument lists, container data and the expression environment.
#include <zkplatform/fmx.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zkplatform {

namespace {

// Reads a decimal number from the start of the text (blanks skipped); 0 when there is none.
double parseNumber(std::u16string const& units) {
  std::string narrow;
  size_t i = 0;
  while (i < units.size() && (units[i] == u' ' || units[i] == u'\t')) ++i;
  for (; i < units.size() && units[i] < 0x80; ++i) narrow += char(units[i]);
  double value = 0.0;
  auto [end, ec] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  (void)end;
  return ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

// The classic text of a number: integers without a point, others with up to 15 digits.
std::string formatNumber(double value) {
  char buffer[64];
  double whole = 0.0;
  if (std::modf(value, &whole) == 0.0 && std::fabs(value) < 1e15) {
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    (void)ec;
    return std::string(buffer, end);
  }
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  (void)ec;
  return std::string(buffer, end);
}

}  // namespace

int32_t HostFixed::asLong() const {
  if (std::isnan(mValue)) return 0;
  double t = std::trunc(mValue);
  if (t >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (t <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(t);
}

int32_t ContainerData::getIndex(TypeCode type) const {
  for (size_t i = 0; i < mEntries.size(); ++i)
    if (mEntries[i].type == type) return int32_t(i);
  return -1;
}

short ContainerData::add(TypeCode type, uint32_t size, void const* bytes) {
  if (!bytes && size > 0) return kHostBadTypeCode;
  auto const* first = static_cast<uint8_t const*>(bytes);
  mEntries.push_back(Entry{type, std::vector<uint8_t>(first, first + size)});
  return kHostNoError;
}

short ContainerData::add(TypeCode type, std::vector<uint8_t>&& bytes) {
  bytes.resize(uint32_t(bytes.size()));
  mEntries.push_back(Entry{type, std::move(bytes)});
  return kHostNoError;
}

short ContainerData::addSIZEData(int16_t width, int16_t height) {
  uint16_t w = uint16_t(width);
  uint16_t h = uint16_t(height);
  uint8_t bytes[4] = {uint8_t(w >> 8), uint8_t(w), uint8_t(h >> 8), uint8_t(h)};
  return add(TypeCode('S', 'I', 'Z', 'E'), 4, bytes);
}

short ContainerData::addFNAMData(HostText const& name) {
  std::string utf8 = name.toUTF8();
  return add(TypeCode('F', 'N', 'A', 'M'), uint32_t(utf8.size()), utf8.data());
}

HostText HostData::getAsText() const {
  switch (mKind) {
    case Kind::Text:
      return mText;
    case Kind::Number:
      return HostText::fromUTF8(formatNumber(mNumber));
    default:
      return HostText();
  }
}

HostFixed HostData::getAsNumber() const {
  HostFixed number;
  if (mKind == Kind::Number)
    number.assignDouble(mNumber);
  else if (mKind == Kind::Text)
    number.assignDouble(parseNumber(mText.units()));
  return number;
}

void HostData::setAsText(HostText const& text, HostLocale locale, int /*nativeType*/) {
  *this = HostData();
  mKind = Kind::Text;
  mText = text;
  mLocale = locale;
}

void HostData::setAsNumber(HostFixed const& number, int /*nativeType*/) {
  *this = HostData();
  mKind = Kind::Number;
  mNumber = number.asDouble();
}

void HostData::setBinaryData(ContainerData const& data, bool /*forceByRef*/) {
  *this = HostData();
  mKind = Kind::Binary;
  mBinary = data;
}

void HostData::setBinaryData(ContainerData&& data, bool /*forceByRef*/) {
  *this = HostData();
  mKind = Kind::Binary;
  mBinary = std::move(data);
}

HostData const& HostDataList::at(uint32_t position) const {
  if (position >= mValues.size()) throw std::out_of_range("argument position past the end");
  return mValues[position];
}

HostText HostDataList::atAsText(uint32_t position) const { return at(position).getAsText(); }

HostFixed HostDataList::atAsNumber(uint32_t position) const { return at(position).getAsNumber(); }

ContainerData const& HostDataList::atAsBinaryData(uint32_t position) const { return at(position).getBinaryData(); }

short CalcEnv::evaluate(HostText const& expression, HostData& result) const {
  if (!mServices || !mServices->evaluate) return kHostUnknownCalculation;
  return mServices->evaluate(mServices->context, expression, result);
}

short CalcEnv::registerExternalFunction(TypeCode pluginId, short functionId, HostText const& name,
                                        HostText const& prototype, short minArgs, short maxArgs, uint32_t typeFlags,
                                        ExternalFunction handler) const {
  if (!mServices || !mServices->registerFunction) return kHostRefusedFunction;
  return mServices->registerFunction(mServices->context, pluginId, functionId, name, prototype, minArgs, maxArgs,
                                     typeFlags, handler);
}

short CalcEnv::unRegisterExternalFunction(TypeCode pluginId, short functionId) const {
  if (!mServices || !mServices->unregisterFunction) return kHostRefusedFunction;
  return mServices->unregisterFunction(mServices->context, pluginId, functionId);
}

}  // namespace zkplatform
